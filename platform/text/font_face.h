#pragma once

#include "platform/core/math.h"

#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Platform {

/// A straight piece of a glyph's outline, in ems from the glyph's origin.
struct OutlineEdge {
    Vector2 from;
    Vector2 to;
};

/// One font file. It is opened when a character is first looked for in it, so a fallback that is never
/// needed costs nothing.
class FontFace {
public:
    /// What an em measures in the handle's own coordinates. Nothing is hinted, so any size scales from it.
    static constexpr float UNITS_PER_EM = 256 * 64;

    FontFace(std::string path, float embolden) : path(std::move(path)), embolden(embolden) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character);

    /// The glyph's closed contours with the curves flattened; empty for a blank.
    std::vector<OutlineEdge> Outline(unsigned glyph);

    /// How far, in ems, every stroke is grown on each side, for a script that has no bold face.
    float Embolden() const { return embolden; }

    /// For the shaper. Throws a `DataError` when the file is not a font.
    FT_FaceRec_* Handle();

private:
    std::string path;
    float embolden;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};

} // namespace Platform
