/*
 * Draws each glyph once as a distance field and keeps it in a page of a shared texture. `ImageOf`
 * looks the glyph up and, when it is new, has `Add` take the outline, scale it to pixels, measure
 * it and write the bytes where `Reserve` found room. Blank results are remembered too, so they are
 * not worked out again. Images point at their pages, which a deque leaves in place as more are
 * added at its end.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/core/launch.h"
#include "platform/text/font_face.h"

#include <utility>

namespace Platform {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr float PIXELS_PER_EM = 56;

/// How many pixels from the outline the field falls to nothing.
constexpr float SPREAD = 12;

/// An edge any lower would leave no room for anti-aliasing.
constexpr float LOWEST_EDGE = 0.1f;

/// The distance from each pixel's centre to an outline given in pixels, positive inside.
class DistanceField {
public:
    // Every distance starts at `reach`, so pixels that no edge comes near keep that value, and
    // `Measure` need only visit the box around each edge.
    DistanceField(const std::vector<OutlineEdge>& edges, Vector2Int size, float reach)
        : size(size), squaredDistances(size_t(size.x * size.y), reach * reach),
          windings(squaredDistances.size()) {
        for (const OutlineEdge& edge : edges) {
            Measure(edge, reach);
            Wind(edge);
        }
    }

    float At(int x, int y) const {
        const float distance = std::sqrt(squaredDistances[IndexOf(x, y)]);
        return windings[IndexOf(x, y)] != 0 ? distance : -distance;
    }

private:
    size_t IndexOf(int x, int y) const { return size_t(y * size.x + x); }

    void Measure(const OutlineEdge& edge, float reach) {
        const Vector2Int min = glm::max(Vector2Int(glm::min(edge.from, edge.to) - reach), 0);
        const Vector2Int max = glm::min(Vector2Int(glm::max(edge.from, edge.to) + reach), size - 1);
        const Vector2 along = edge.to - edge.from;
        // A dot product with this gives the fraction of the way along the edge; the lower bound on
        // the divisor keeps an edge of no length from dividing by zero.
        const Vector2 projector = along / std::max(glm::dot(along, along), 1e-12f);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vector2 fromStart = Vector2(x, y) + 0.5f - edge.from;
                const Vector2 away = fromStart - along * Clamp01(glm::dot(fromStart, projector));
                float& nearest = squaredDistances[IndexOf(x, y)];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }

    /// Counts the edge for every pixel to its right: the non-zero rule.
    void Wind(const OutlineEdge& edge) {
        const auto [bottom, top] = std::minmax(edge.from.y, edge.to.y);
        const int direction = edge.to.y > edge.from.y ? 1 : -1;
        // Takes the rows whose centre lies from `bottom` up to but not including `top`: 1.2 to 3.5
        // gives rows 1 and 2, while row 3, centred on 3.5, is left to an edge that goes up from
        // there. A shared corner is thus not counted twice, and a level edge covers no row.
        for (int y = FirstPixelFrom(bottom); y < FirstPixelFrom(top); ++y) {
            const float crossing =
                Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, float(y) + 0.5f));
            for (int x = FirstPixelFrom(crossing); x < size.x; ++x) windings[IndexOf(x, y)] += direction;
        }
    }

    static int FirstPixelFrom(float coordinate) { return int(std::ceil(coordinate - 0.5f)); }

    Vector2Int size;
    std::vector<float> squaredDistances;
    // Sized from `squaredDistances` in the constructor, so it has to stay declared after it.
    std::vector<int> windings;
};

/// The whole pixels that hold the outline and `margin` around it.
Rect PixelBounds(const std::vector<OutlineEdge>& edges, float margin) {
    Vector2 min = edges.front().from;
    Vector2 max = min;
    // The contours are closed, so each edge's start is also another's end, and looking at the ends
    // is enough.
    for (const OutlineEdge& edge : edges) {
        min = glm::min(min, edge.to);
        max = glm::max(max, edge.to);
    }
    return Rect::FromCorners(glm::floor(min * PIXELS_PER_EM - margin),
                             glm::ceil(max * PIXELS_PER_EM + margin));
}

} // namespace

const GlyphImage& GlyphAtlas::ImageOf(FontFace& face, unsigned glyph) {
    GlyphAtlas& atlas = Launch::State<GlyphAtlas>();
    const auto [entry, isNew] = atlas.images.try_emplace({&face, glyph});
    if (isNew) entry->second = atlas.Add(face, glyph);
    return entry->second;
}

float GlyphAtlas::EdgeFor(float ems) {
    // 0.5 is the outline itself: growing by 0.1 em is 5.6 pixels, which gives 0.5 - 5.6 / 24,
    // about 0.27.
    return std::max(0.5f - ems * PIXELS_PER_EM / (2 * SPREAD), LOWEST_EDGE);
}

size_t GlyphAtlas::GlyphCount() {
    return Launch::State<GlyphAtlas>().images.size();
}

GlyphImage GlyphAtlas::Add(FontFace& face, unsigned glyph) {
    std::vector<OutlineEdge> edges = face.Outline(glyph);
    if (edges.empty()) return {};

    const float growth = face.Embolden() * PIXELS_PER_EM;
    const Rect bounds = PixelBounds(edges, SPREAD + growth);
    const Vector2Int size(bounds.Size());
    if (std::max(size.x, size.y) > PAGE_SIZE) return {};
    for (OutlineEdge& edge : edges)
        edge = {edge.from * PIXELS_PER_EM - bounds.Min(), edge.to * PIXELS_PER_EM - bounds.Min()};

    const DistanceField field(edges, size, SPREAD + growth);
    const Vector2Int corner = Reserve(size);
    // Taken after `Reserve`, which may have started a new page.
    Texture& page = pages.back();
    for (int y = 0; y < size.y; ++y) {
        const auto row = page.Pixels().subspan(size_t((corner.y + y) * PAGE_SIZE + corner.x));
        for (int x = 0; x < size.x; ++x) {
            // The value is 0.5 on the outline once grown, 1 from 12 pixels inside it and 0 from 12
            // pixels outside; 6 pixels outside gives 0.25, stored as 64.
            const float value = Clamp01(0.5f + (field.At(x, y) + growth) / (2 * SPREAD));
            row[size_t(x)] = static_cast<uint8_t>(value * 255 + 0.5f);
        }
    }
    page.Apply();

    return {&page,
            Rect::FromCorners(Vector2(corner) / float(PAGE_SIZE), Vector2(corner + size) / float(PAGE_SIZE)),
            Rect::FromCorners(bounds.Min() / PIXELS_PER_EM, bounds.Max() / PIXELS_PER_EM)};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // Starts the next row when this one is full: at {1000, 40} in a row 60 high, a field 50 wide
    // moves on to {0, 100}.
    if (cursor.x + size.x > PAGE_SIZE) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PAGE_SIZE) {
        pages.emplace_back(Vector2Int(PAGE_SIZE), Texture::Format::DistanceField);
        cursor = {};
        rowHeight = 0;
    }
    const Vector2Int corner = cursor;
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return corner;
}

} // namespace Platform
