#pragma once

#include "platform/core/math.h"
#include "platform/text/font.h"
#include "platform/text/paragraph.h"

#include <span>

namespace Platform {

/// A glyph, or a sprite, on a line. Lengths are in ems.
struct ShapedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    const Sprite* sprite = nullptr;
    size_t cluster = 0;  ///< Which of the shaped characters it draws; the first, if several.
    int sourceIndex = 0; ///< That character's place in the whole text.
    float x = 0;         ///< From the line's left end.
    float advance = 0;
    Vector2 offset;
    bool isRightToLeft = false;
};

struct ShapedLine {
    static constexpr float SPRITE_HEIGHT = 1.05f;

    std::vector<ShapedGlyph> glyphs; ///< From left to right.
    float width = 0;
    bool hasMissingGlyph = false; ///< Some character is in no face, and is drawn as a replacement mark.
};

/// Picks a face for each character, joins, kerns and orders them. `spacing`, in ems, is added between
/// characters, except those of a joined script.
ShapedLine Shape(std::span<const TextCharacter> characters, const Font& font, bool rightToLeft,
                 float spacing);

} // namespace Platform
