#include "platform/render/picture.h"

#include "platform/core/errors.h"
#include "platform/scene/sprite.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Below this many pixels a picture is drawn on one thread, since starting the others would cost more.
constexpr int PIXELS_FOR_BANDS = 512 * 512;
constexpr int FEWEST_ROWS_IN_A_BAND = 64;

/// A surface's rows run from the top down.
void* RowFromTop(const Surface& surface, int row) {
    return static_cast<uint8_t*>(surface->pixels) + row * surface->pitch;
}

/// The root element of `svg` without the attribute, which may be absent.
void RemoveRootAttribute(std::string& svg, std::string_view attribute) {
    const size_t rootEnd = svg.find('>', svg.find("<svg"));
    const std::string opening = " " + std::string(attribute) + "=\"";
    const size_t found = svg.rfind(opening, rootEnd);
    if (found == std::string::npos || found < svg.find("<svg")) return;
    svg.erase(found, svg.find('"', found + opening.size()) + 1 - found);
}

/// The same drawing cut down to the rows from `top` of the picture, `rows` tall, drawn `width` pixels wide:
/// its view box moves down and shrinks, and its height with it, so that its pixels fall where the whole's do.
std::string BandOf(const Sprite& sprite, int width, int top, int rows) {
    Vector4 viewBox(0, 0, sprite.size.x, sprite.size.y);
    if (const std::string_view box = sprite.Attribute("viewBox"); !box.empty())
        std::sscanf(std::string(box).c_str(), "%f %f %f %f", &viewBox.x, &viewBox.y, &viewBox.z, &viewBox.w);
    const float unitsPerPixel = viewBox.z / float(width);

    std::string svg = sprite.svg;
    for (const char* attribute : {"width", "height", "viewBox"}) RemoveRootAttribute(svg, attribute);
    const std::string root =
        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}")", sprite.size.x,
                    sprite.size.x * float(rows) / float(width), viewBox.x,
                    viewBox.y + float(top) * unitsPerPixel, viewBox.z, float(rows) * unitsPerPixel);
    svg.insert(svg.find('>', svg.find("<svg")), root);
    return svg;
}

/// Draws `svg` at `width` pixels across into `rows` of the picture's rows from `top` (counted from the
/// picture's top), and into no other: the bands of one picture are drawn at once.
void DrawRows(const Sprite& sprite, std::string_view svg, int width, int top, int rows, Picture& picture) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const Surface surface{IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface};
    SDL_RWclose(source);
    if (!surface) throw DataError("sprites/" + sprite.name + ".svg", "", SDL_GetError());

    // The loader rounds sizes up, which can add a row or a column that is all but empty.
    const int columns = std::min(picture.size.x, surface->w);
    const int drawn = std::min({rows, picture.size.y - top, surface->h});
    for (int row = 0; row < drawn; ++row)
        std::memcpy(&picture.At(0, picture.size.y - 1 - top - row), RowFromTop(surface, row),
                    size_t(columns) * sizeof(Picture::Pixel));
}

} // namespace

Picture Picture::Rasterise(const Sprite& sprite, float scale) {
    const Vector2 size = sprite.size * scale;
    const bool isLarge = size.x * size.y >= PIXELS_FOR_BANDS;
    const int threads = int(std::max(std::thread::hardware_concurrency(), 1u));
    return Rasterise(sprite, scale, isLarge ? std::min(int(size.y) / FEWEST_ROWS_IN_A_BAND, threads) : 1);
}

Picture Picture::Rasterise(const Sprite& sprite, float scale, int bands) {
    const int width = std::max(RoundToInt(sprite.size.x * scale), 1);
    const int height = std::max(RoundToInt(sprite.size.y / sprite.size.x * float(width)), 1);
    Picture picture({width, height});
    bands = std::clamp(bands, 1, height);
    if (bands == 1) {
        DrawRows(sprite, sprite.svg, width, 0, height, picture);
        return picture;
    }

    // A large picture is drawn in bands of rows at once, each on a thread of its own. The bands' surfaces
    // share the library's one description of their pixel format, which it counts and frees under a lock of
    // its own; holding it for the whole drawing keeps it from being made on one thread and freed on another.
    const std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)> sharedFormat{
        SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888), SDL_FreeFormat};
    const int rowsPerBand = (height + bands - 1) / bands;
    std::vector<std::exception_ptr> failures(static_cast<size_t>(bands));
    {
        std::vector<std::jthread> workers;
        for (int band = 0; band < bands; ++band)
            workers.emplace_back([&, band] {
                try {
                    const int top = band * rowsPerBand;
                    const int rows = std::min(rowsPerBand, height - top);
                    if (rows > 0)
                        DrawRows(sprite, BandOf(sprite, width, top, rows), width, top, rows, picture);
                } catch (...) {
                    failures[size_t(band)] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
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
