/*
 * Turns a sprite and the scale it is shown at into a texture region, rasterising on the first
 * request and returning the remembered region after that. `Find` chooses the power of two, then
 * `Store` packs a small picture on the newest page through `Reserve` or gives a large one its own
 * texture. The shelves describe the newest page alone, so they are cleared when a page is added. A
 * changed screen scale deletes the textures too, so regions handed out before it must not be kept.
 */
#include "platform/render/sprite_atlas.h"

#include "platform/core/errors.h"
#include "platform/scene/sprite.h"

namespace Platform {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LARGEST_ON_A_PAGE = 500;

/// The scale moves in steps, so that dragging the window's edge does not redraw every sprite in each frame.
constexpr float SCALE_STEP = 0.125f;
constexpr float SMALLEST_POWER = -3;
constexpr float LARGEST_POWER = 2;

/// In powers of two. A sprite that bounces a little over its size is stretched rather than redrawn.
constexpr float TOLERATED_STRETCH = 0.3f;

void Write(const Picture& picture, Vector2Int corner) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.size.x, picture.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.pixels.data());
}

} // namespace

SpriteAtlas::SpriteAtlas() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
}

void SpriteAtlas::SetScreenScale(float scale) {
    // Rounds to the nearest step but never down to zero, which `Find` divides by: 1.07 is 8.56
    // steps, so it becomes 9 steps or 1.125.
    const float stepped = std::max(std::round(scale / SCALE_STEP), 1.0f) * SCALE_STEP;
    if (std::exchange(screenScale, stepped) == stepped) return;
    regions.clear();
    pages.clear();
    largeTextures.clear();
    shelves.clear();
}

SpriteAtlas::Region SpriteAtlas::Find(const Sprite& sprite, float shownScale) {
    // At a screen scale of 1, a shown scale of 1.2 gives 0.26 - 0.3, which rounds up to power 0
    // and is stretched; 1.5 gives 0.58 - 0.3, hence power 1.
    const float wanted = std::ceil(std::log2(shownScale / screenScale) - TOLERATED_STRETCH);
    // NaN has no valid conversion to int. A shown scale of zero gives minus infinity, which the
    // clamp turns into the smallest power.
    const int power = std::isnan(wanted) ? 0 : int(std::clamp(wanted, SMALLEST_POWER, LARGEST_POWER));
    const auto [entry, isNew] = regions.try_emplace({&sprite, power});
    if (!isNew) return entry->second;

    // A sprite that cannot be drawn is reported once and is invisible from then on.
    const float largestScale = float(maxTextureSize) / std::max(sprite.size.x, sprite.size.y);
    Picture picture({1, 1});
    Guarded([&] {
        picture = Picture::Rasterise(sprite, std::min(std::ldexp(screenScale, power), largestScale));
    });
    picture.Premultiply();
    return entry->second = Store(picture);
}

SpriteAtlas::Region SpriteAtlas::Store(const Picture& picture) {
    if (std::max(picture.size.x, picture.size.y) > LARGEST_ON_A_PAGE) return StoreAlone(picture);

    const Picture bordered = picture.WithBorder();
    auto corner = Reserve(bordered.size);
    if (!corner) {
        pages.push_back(CreateTexture({PAGE_SIZE, PAGE_SIZE}));
        shelves.clear();
        // This succeeds on an empty page, as a bordered picture is far smaller than one.
        corner = Reserve(bordered.size);
    }
    glBindTexture(GL_TEXTURE_2D, pages.back());
    Write(bordered, *corner);
    // Steps over the border, so that the uvs cover the picture alone.
    const Vector2 min = *corner + 1, max = *corner + 1 + picture.size;
    return {pages.back(), Rect::FromCorners(min / float(PAGE_SIZE), max / float(PAGE_SIZE))};
}

SpriteAtlas::Region SpriteAtlas::StoreAlone(const Picture& picture) {
    largeTextures.push_back(CreateTexture(picture.size));
    Write(picture, {0, 0});
    return {largeTextures.back()};
}

std::optional<Vector2Int> SpriteAtlas::Reserve(Vector2Int size) {
    if (pages.empty()) return std::nullopt;
    for (Shelf& shelf : shelves) {
        // A picture must fill more than half the height, to limit waste: a shelf of 40 takes
        // heights from 21 to 40.
        const bool suits = size.y <= shelf.height && size.y * 2 > shelf.height;
        if (suits && shelf.usedWidth + size.x <= PAGE_SIZE)
            return Vector2Int(std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.y);
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + size.y > PAGE_SIZE) return std::nullopt;
    shelves.push_back({top, size.y, size.x});
    return Vector2Int(0, top);
}

} // namespace Platform
