/*
 * Turns a run of characters into glyphs placed from left to right, in ems. `Itemize` gives each
 * character a code and a face, Raqm orders and joins them, and `Shape` adds sprites and spacing
 * while summing the width. All three steps index by the same character position, which is what
 * Raqm's clusters refer to.
 */
#include "platform/text/shaper.h"

#include "platform/scene/sprite.h"
#include "platform/text/font_face.h"
#include "platform/text/utf8.h"

#include <raqm.h>
#include <unicode/uchar.h>

#include <memory>

namespace Platform {
namespace {

/// What the shaper is given: a code and a face for each character.
struct Itemized {
    // Runs parallel to `faces` and to the characters given; dropping or adding an entry would
    // misplace every later cluster.
    std::vector<uint32_t> codes;
    std::vector<FontFace*> faces;
    bool hasMissingGlyph = false;
};

bool IsInvisible(char32_t code) {
    return u_hasBinaryProperty(UChar32(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsCombiningMark(char32_t code) {
    return (U_GET_GC_MASK(UChar32(code)) & U_GC_M_MASK) != 0;
}

bool IsJoined(char32_t code) {
    return u_charDirection(UChar32(code)) == U_RIGHT_TO_LEFT_ARABIC;
}

Itemized Itemize(std::span<const TextCharacter> characters, const Font& font) {
    Itemized items;
    // Carried from one character to the next, so a space or mark at the very start has a face to
    // follow.
    FontFace* face = font.faces.front();
    for (const TextCharacter& character : characters) {
        char32_t code = character.code;
        // A change of face would part a mark from its letter, break a join, or give a word another script's
        // space.
        const bool followsItsLetter = (IsCombiningMark(code) || code == U' ') && face->Has(code);
        const bool staysInRun = character.sprite || IsInvisible(code) || followsItsLetter;
        if (!staysInRun) face = font.FaceFor(code);
        // No face has this character. The replacement mark is tried next, and then the first face,
        // so `face` is not null when the next character looks at it.
        if (!face) {
            items.hasMissingGlyph = true;
            code = Utf8::REPLACEMENT;
            face = font.FaceFor(code);
        }
        if (!face) face = font.faces.front();
        items.codes.push_back(code);
        items.faces.push_back(face);
    }
    return items;
}

std::vector<raqm_glyph_t> RunShaper(const Itemized& items, bool rightToLeft) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), items.codes.data(), items.codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Hinted advances would be fitted to one pixel size, while these must scale to any font size.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = 0; i < items.faces.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), items.faces[i]->Handle(), i, 1);
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // Copied, because the glyph array belongs to the shaper and goes with it on return.
    return {glyphs, glyphs + count};
}

} // namespace

ShapedLine Shape(std::span<const TextCharacter> characters, const Font& font, bool rightToLeft,
                 float spacing) {
    if (characters.empty()) return {};
    const Itemized items = Itemize(characters, font);

    ShapedLine line{.hasMissingGlyph = items.hasMissingGlyph};
    float trailingSpacing = 0;
    for (const raqm_glyph_t& shaped : RunShaper(items, rightToLeft)) {
        const TextCharacter& character = characters[shaped.cluster];
        // Direction marks and the like have done their work in the shaping; they get no glyph and
        // no width.
        if (IsInvisible(character.code)) continue;

        ShapedGlyph glyph{
            .face = items.faces[shaped.cluster],
            .index = shaped.index,
            .sprite = character.sprite,
            .cluster = shaped.cluster,
            .sourceIndex = character.sourceIndex,
            .x = line.width,
            .advance = float(shaped.x_advance) / FontFace::UNITS_PER_EM,
            .offset = Vector2(shaped.x_offset, shaped.y_offset) / FontFace::UNITS_PER_EM,
            .isRightToLeft = IsRightToLeftLetter(character.code) || (rightToLeft && character.code == U' '),
        };
        // The placeholder's own advance is replaced: a sprite of 64 by 32 takes 1.05 * 64 / 32 =
        // 2.1 ems.
        if (glyph.sprite)
            glyph.advance = ShapedLine::SPRITE_HEIGHT * glyph.sprite->size.x / glyph.sprite->size.y;
        // Spacing would tear joined letters apart, and a glyph without width gets none either.
        trailingSpacing = glyph.advance > 0 && !IsJoined(character.code) ? spacing : 0;
        glyph.advance += trailingSpacing;
        line.width += glyph.advance;
        line.glyphs.push_back(glyph);
    }
    // Spacing belongs between characters, not after the last: three glyphs of 0.5 with a spacing
    // of 0.1 measure 1.7, not 1.8. The last glyph's `advance` still includes it.
    line.width -= trailingSpacing;
    return line;
}

} // namespace Platform
