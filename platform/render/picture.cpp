#include "platform/render/picture.h"

#include "platform/core/errors.h"
#include "platform/scene/sprite.h"

#include <SDL_image.h>

#include <cstring>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface's rows run from the top down.
void* RowFromTop(const Surface& surface, int row) {
    return static_cast<uint8_t*>(surface->pixels) + row * surface->pitch;
}

} // namespace

Picture Picture::Rasterise(const Sprite& sprite, float scale) {
    const int width = std::max(RoundToInt(sprite.size.x * scale), 1);
    SDL_RWops* source = SDL_RWFromConstMem(sprite.svg.data(), int(sprite.svg.size()));
    const Surface surface{IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface};
    SDL_RWclose(source);
    if (!surface) throw DataError("sprites/" + sprite.name + ".svg", "", SDL_GetError());

    // The loader rounds sizes up, which can add a row or a column that is all but empty.
    const int height = std::max(RoundToInt(sprite.size.y / sprite.size.x * float(width)), 1);
    Picture picture({std::min(width, surface->w), std::min(height, surface->h)});
    for (int row = 0; row < picture.size.y; ++row)
        std::memcpy(&picture.At(0, picture.size.y - 1 - row), RowFromTop(surface, row),
                    size_t(picture.size.x) * sizeof(Pixel));
    return picture;
}

Color Picture::ColorAt(Vector2Int point) const {
    const auto [r, g, b, a] = At(point.x, point.y);
    return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255);
}

void Picture::Premultiply() {
    for (auto& [r, g, b, a] : pixels) {
        if (a == 255) continue;
        for (uint8_t* channel : {&r, &g, &b}) *channel = uint8_t((*channel * a + 127) / 255);
    }
}

void Picture::Paste(const Picture& source, Vector2Int corner) {
    for (int y = 0; y < source.size.y; ++y)
        std::copy_n(&source.At(0, y), source.size.x, &At(corner.x, corner.y + y));
}

Picture Picture::WithBorder() const {
    Picture bordered(size + 2);
    for (int y = 0; y < bordered.size.y; ++y)
        for (int x = 0; x < bordered.size.x; ++x)
            bordered.At(x, y) = At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
    return bordered;
}

void Picture::SavePng(const std::string& path) const {
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    for (int row = 0; surface && row < size.y; ++row)
        std::memcpy(RowFromTop(surface, row), &At(0, size.y - 1 - row), size_t(size.x) * sizeof(Pixel));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Could not write " + path + ": " + SDL_GetError());
}

} // namespace Platform
