#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/picture.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {

/// Rasterises sprites when they are first drawn, at the screen's scale or the power of two times it that is
/// nearest above their size on screen. Small ones share pages; a large one gets a texture of its own.
class SpriteAtlas {
public:
    struct Region {
        GLuint texture = 0;
        Rect uvs{0, 0, 1, 1};
    };

    SpriteAtlas();

    /// Call between frames. A new scale forgets every region.
    void SetScreenScale(float scale);

    /// `shownScale` is the pixels that one unit of the sprite takes where it is drawn.
    Region Find(const Sprite& sprite, float shownScale);

private:
    /// A row of the newest page, which fills from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Region Store(const Picture& picture);
    Region StoreAlone(const Picture& picture);
    std::optional<Vector2Int> Reserve(Vector2Int size);

    std::map<std::pair<const Sprite*, int>, Region> regions; ///< By sprite and power of two.
    std::vector<GlTexture> pages;
    std::vector<GlTexture> largeTextures;
    std::vector<Shelf> shelves;
    float screenScale = 1;
    GLint maxTextureSize = 0;
};

} // namespace Platform
