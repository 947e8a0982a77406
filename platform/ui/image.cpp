/*
 * Builds the quads of images for the cache in `Graphic`. A shape is laid out whole, as one quad or
 * as nine slices, and a straight fill then crops it; a round fill builds its own fan of triangles
 * instead. The sprite is put on the quads at the end, so the helpers deal only in areas and
 * texture coordinates.
 */
#include "platform/ui/image.h"

namespace Platform {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

Quad QuadOf(const Rect& area, const Rect& uv) {
    return {.corners = Quad::CornersOf(area), .uvs = Quad::CornersOf(uv)};
}

// The smaller ratio wins: a 50 by 50 picture in a 200 by 100 rectangle is scaled by 2, not 4, and
// centred at 100 by 100.
Rect FitAspect(const Rect& rect, Vector2 pictureSize) {
    const Vector2 size = pictureSize * std::min(rect.width / pictureSize.x, rect.height / pictureSize.y);
    return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

void AddSlices(const Rect& rect, const Sprite& sprite, float borderScale, std::vector<Quad>& quads) {
    const Vector2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};

    // One scale for both axes keeps round corners round.
    float scale = borderScale;
    // Borders of 20 and 20 in a width of 30 bring the scale down to 0.75 on both axes.
    for (RectAxis axis : {HORIZONTAL, VERTICAL})
        if (const float borders = low[axis] + high[axis]; borders > 0)
            scale = std::min(scale, rect.Size()[axis] / borders);

    const std::array<Vector2, 4> cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale,
                                      rect.Max()};
    // Uses the unscaled borders, because the picture is cut at the same places however small they
    // are drawn: 16 of 64 pixels is 0.25.
    const std::array<Vector2, 4> uvs{Vector2(0), low / sprite.size, 1.0f - high / sprite.size, Vector2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vector2, 4>& lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            // A border of zero leaves an empty row or column, which adds no quads.
            if (!cell(cuts).IsEmpty()) quads.push_back(QuadOf(cell(cuts), cell(uvs)));
        }
    }
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
    // The origin moves so that the far edge stays put: at 0.3 a width of 100 starts 70 further
    // right and is 30 wide.
    if (method == FillMethod::RightToLeft) rect.x += rect.width * (1 - amount);
    if (method == FillMethod::TopToBottom) rect.y += rect.height * (1 - amount);
    const bool isHorizontal = method == FillMethod::LeftToRight || method == FillMethod::RightToLeft;
    (isHorizontal ? rect.width : rect.height) *= amount;
    return rect;
}

/// Cuts upright quads down to what lies in `kept`.
void Crop(std::vector<Quad>& quads, const Rect& kept) {
    const auto areaOf = [](const Quad& quad) { return Rect::FromCorners(quad.corners[0], quad.corners[2]); };
    // Quads wholly outside go first, so the loop below meets only those with something left to
    // show.
    std::erase_if(quads, [&](const Quad& quad) { return !areaOf(quad).Overlaps(kept); });
    for (Quad& quad : quads) {
        const Rect area = areaOf(quad), left = area.Intersection(kept);
        const auto uvAt = [&](Vector2 point) {
            // Moves the coordinates in proportion, so the picture is cut and not squeezed: a cut a
            // quarter of the way along lands a quarter of the way between the two uvs.
            return quad.uvs[0] + (quad.uvs[2] - quad.uvs[0]) * (point - area.Min()) / area.Size();
        };
        quad = QuadOf(left, Rect::FromCorners(uvAt(left.Min()), uvAt(left.Max())));
    }
}

/// A fan of triangles, one for each eighth of the turn, since each eighth ends on a single side.
void AddSweep(const Rect& rect, float amount, bool isClockwise, std::vector<Quad>& quads) {
    constexpr float EIGHTH = 1.0f / 8;
    const auto rimAt = [isClockwise](float turns) {
        const float angle = 2 * PI * (isClockwise ? turns : -turns);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part pushes the point out from a circle to the edge of the unit
        // square. No turn gives the middle of the top, an eighth gives a corner.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    for (float from = 0; from < amount; from += EIGHTH) {
        // The last triangle stops at the amount: 0.3 gives two full eighths and one from 0.25 to
        // 0.3.
        const Vector2 end = rimAt(std::min(from + EIGHTH, amount));
        // The repeated last corner makes the quad a triangle.
        Quad quad{.uvs = {Vector2(0.5f), rimAt(from), end, end}};
        for (size_t i = 0; i < quad.uvs.size(); ++i) quad.corners[i] = rect.Min() + quad.uvs[i] * rect.Size();
        quads.push_back(quad);
    }
}

} // namespace

float Image::PreferredWidth() const {
    return PreferredSize().x;
}

float Image::PreferredHeight() const {
    return PreferredSize().y;
}

Vector2 Image::PreferredSize() const {
    if (!sprite) return {0, 0};
    // A sliced sprite can stretch between its borders, so it asks for room for those alone.
    if (type != ImageType::Sliced) return sprite->size;
    const Insets& border = sprite->border;
    return Vector2(border.left + border.right, border.top + border.bottom) * borderScale;
}

void Image::BuildQuads(const Rect& rect, std::vector<Quad>& quads) {
    // Recorded even for an empty rectangle, or the quads would count as outdated at each use.
    built = *this;
    if (rect.IsEmpty()) return;

    const bool keepsAspect = sprite && preserveAspect && type != ImageType::Sliced;
    const Rect area = keepsAspect ? FitAspect(rect, sprite->size) : rect;
    const bool isSwept = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise;
    if (type == ImageType::Filled && isSwept) {
        AddSweep(area, Clamp01(fillAmount), fillMethod == FillMethod::Clockwise, quads);
    } else {
        // A filled image comes this way too, so its borders keep their size while the crop moves
        // across them.
        if (sprite && type != ImageType::Simple && !keepsAspect)
            AddSlices(area, *sprite, borderScale, quads);
        else
            quads.push_back(QuadOf(area, WHOLE));
        if (type == ImageType::Filled) Crop(quads, FilledPart(area, fillMethod, Clamp01(fillAmount)));
    }
    for (Quad& quad : quads) quad.sprite = sprite;
}

void RawImage::BuildQuads(const Rect& rect, std::vector<Quad>& quads) {
    // The list is already emptied, so no old quad points at the texture released here.
    built = texture;
    if (!rect.IsEmpty()) quads.emplace_back(QuadOf(rect, WHOLE)).texture = texture.get();
}

} // namespace Platform
