#pragma once

#include "platform/scene/texture.h"

#include <deque>
#include <map>

namespace Platform {

class FontFace;

/// Where a glyph's distance field is kept, and where it goes.
struct GlyphImage {
    const Texture* texture = nullptr; ///< Null for a blank.
    Rect uv;
    Rect bounds; ///< In ems from the glyph's origin, the margin of the field included.
};

/// The distance fields of every glyph drawn so far, packed in rows into shared textures. One field serves
/// all sizes, outlines and shadows.
class GlyphAtlas {
public:
    /// Made at the first request.
    static const GlyphImage& ImageOf(FontFace& face, unsigned glyph);

    /// The `Quad::edge` that grows a glyph by `ems` on every side, as far as the field reaches.
    static float EdgeFor(float ems);

    static size_t GlyphCount();

private:
    GlyphImage Add(FontFace& face, unsigned glyph);

    /// Finds room on the last page, or starts a new one.
    Vector2Int Reserve(Vector2Int size);

    std::map<std::pair<const FontFace*, unsigned>, GlyphImage> images;
    std::deque<Texture> pages;
    Vector2Int cursor;
    int rowHeight = 0;
};

} // namespace Platform
