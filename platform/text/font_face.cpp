/*
 * Reads glyph outlines through FreeType and flattens them into straight edges measured in ems.
 * `Handle` opens the library and the file on first use, and `Has` and `Outline` reach the font
 * through it. `Outline` has FreeType walk the contours and call back into a `Pen`, which keeps the
 * current position and collects the edges.
 */
#include "platform/text/font_face.h"

#include "platform/core/errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Platform {
namespace {

constexpr int EDGES_PER_CURVE = 8;

/// Collects the edges as FreeType walks an outline.
struct Pen {
    std::vector<OutlineEdge> edges;
    Vector2 position;

    void LineTo(Vector2 point) {
        if (point != position) edges.push_back({position, point});
        position = point;
    }

    void CurveTo(Vector2 control1, Vector2 control2, Vector2 end) {
        const Vector2 start = position;
        // Stops one step short so that the last piece ends on `end` itself, not on a rounded
        // value, and the contour closes exactly.
        for (int step = 1; step < EDGES_PER_CURVE; ++step) {
            const float t = float(step) / EDGES_PER_CURVE;
            const float u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
        }
        LineTo(end);
    }
};

Vector2 InEms(const FT_Vector* point) {
    return Vector2(point->x, point->y) / FontFace::UNITS_PER_EM;
}

int OnMove(const FT_Vector* to, void* pen) {
    // Adds no edge: a move starts a new contour, and FreeType closes the one before it with a line
    // of its own.
    static_cast<Pen*>(pen)->position = InEms(to);
    return 0;
}

int OnLine(const FT_Vector* to, void* pen) {
    static_cast<Pen*>(pen)->LineTo(InEms(to));
    return 0;
}

int OnQuadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    // The cubic with its controls two thirds of the way to the quadratic's is the same curve.
    constexpr float TWO_THIRDS = 2.0f / 3;
    pen.CurveTo(Lerp(pen.position, InEms(control), TWO_THIRDS), Lerp(InEms(to), InEms(control), TWO_THIRDS),
                InEms(to));
    return 0;
}

int OnCubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* pen) {
    static_cast<Pen*>(pen)->CurveTo(InEms(control1), InEms(control2), InEms(to));
    return 0;
}

} // namespace

FontFace::~FontFace() {
    // Frees the face too, which belongs to the library.
    if (library) FT_Done_FreeType(library);
}

bool FontFace::Has(char32_t character) {
    // Index 0 is FreeType's glyph for a missing character.
    return FT_Get_Char_Index(Handle(), character) != 0;
}

std::vector<OutlineEdge> FontFace::Outline(unsigned glyph) {
    if (FT_Load_Glyph(Handle(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    constexpr FT_Outline_Funcs CALLBACKS{OnMove, OnLine, OnQuadratic, OnCubic, 0, 0};
    Pen pen;
    FT_Outline_Decompose(&face->glyph->outline, &CALLBACKS, &pen);
    return std::move(pen.edges);
}

FT_FaceRec_* FontFace::Handle() {
    if (face) return face;
    if (!library) FT_Init_FreeType(&library);
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw DataError(path, "", "the font is missing or cannot be read");

    constexpr FT_UInt ONE_PIXEL_PER_POINT = 72;
    // The size is in 64ths of a point: 16384 is 256 points, which at 72 dots an inch is 256
    // pixels, and outline coordinates in 64ths of a pixel make that 16384 units an em.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(UNITS_PER_EM), ONE_PIXEL_PER_POINT,
                     ONE_PIXEL_PER_POINT);
    return face;
}

} // namespace Platform
