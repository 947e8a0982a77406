/*
 * Turns outlines into triangles. PathThrough gives the points of an outline their normals and
 * mitres, Sweep lays a grid of vertices over path and rings, and AddCap fills one ring with a flat
 * face cut up by Triangulate. Paths use X and Z as their two coordinates. Sweep and AddCap append
 * plain indices, so the order of vertices matters throughout.
 */
#include "platform/scene/models/sweep.h"

#include <numeric>

namespace Platform {
namespace {

/// The cosine of the sharpest bend that is still shaded as a curve: 50 degrees.
constexpr float SMOOTH_BEND = 0.64f;

/// Keeps the mitre of a needle-sharp corner short.
constexpr float LEAST_MITRE_DIVISOR = 0.25f;

// Positive when b turns anticlockwise from a, and twice the signed area of the triangle they span.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 NormalOf(Vector2 from, Vector2 to) {
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

bool IsEar(Vector2 a, Vector2 b, Vector2 c, std::span<const Vector2> polygon,
           std::span<const uint32_t> left) {
    // A corner that bends inward is no ear. A straight one passes and yields a triangle without
    // area, which removes the needless point.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vector2 p = polygon[index];
        // Compared by place, not by index, so a second point at the same place does not block the
        // ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

/// By clipping ears. A polygon that crosses itself is left partly open.
std::vector<uint32_t> Triangulate(std::span<const Vector2> polygon) {
    std::vector<uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Each ear found restarts the search; a full round without one ends it. A square gives (0, 1,
    // 2), then (0, 2, 3).
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const uint32_t a = left[i], b = left[(i + 1) % left.size()], c = left[(i + 2) % left.size()];
        if (IsEar(polygon[a], polygon[b], polygon[c], polygon, left)) {
            triangles.insert(triangles.end(), {a, b, c});
            std::erase(left, b);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

} // namespace

Geometry Sweep(std::span<const PathPoint> path, std::span<const Ring> rings) {
    Geometry geometry;
    for (const Ring& ring : rings) {
        for (const PathPoint& point : path) {
            const Vector2 place = point.center + point.outward * ring.offset;
            // The ring's normal tilts the path's: (0.6, 0.8) on a path normal of (1, 0) gives
            // (0.6, 0.8, 0).
            const Vector2 normal = point.normal * ring.normal.x;
            geometry.vertices.push_back({{place.x, ring.y, place.y}, {normal.x, ring.normal.y, normal.y}});
        }
    }
    const auto count = uint32_t(path.size());
    for (uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (uint32_t point = 0; point < count; ++point) {
            // Vertices lie ring after ring, and the remainder joins the last point to the first.
            // With 4 points, ring 1 and point 3 give a = 7 and b = 4.
            const uint32_t a = ring * count + point, b = ring * count + (point + 1) % count;
            geometry.indices.insert(geometry.indices.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
    return geometry;
}

void AddCap(Geometry& geometry, std::span<const PathPoint> path, const Ring& ring, Vector3 normal) {
    std::vector<Vector2> polygon;
    for (const PathPoint& point : path) {
        const Vector2 place = point.center + point.outward * ring.offset;
        // Hard corners come twice in a path, and a ring of no width puts all its points in one
        // place. Such repeats would give the triangulation edges without length.
        if (polygon.empty() || (place != polygon.back() && place != polygon.front()))
            polygon.push_back(place);
    }
    const auto first = uint32_t(geometry.vertices.size());
    for (const Vector2& place : polygon) geometry.vertices.push_back({{place.x, ring.y, place.y}, normal});
    for (const uint32_t index : Triangulate(polygon)) geometry.indices.push_back(first + index);
}

std::vector<PathPoint> PathThrough(std::span<const Vector2> points, bool isClosed) {
    std::vector<PathPoint> path;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 before = NormalOf(points[(i + count - 1) % count], points[i]);
        Vector2 after = NormalOf(points[i], points[(i + 1) % count]);
        // An open end has only one edge, so it takes that edge's normal for both sides.
        if (!isClosed && i == 0) before = after;
        if (!isClosed && i == count - 1) after = before;

        const float bend = glm::dot(before, after);
        // Moving a point by the mitre moves both its edges by 1. At a right angle (1, 0) and (0,
        // 1) give (1, 1); on a straight line the mitre is the normal itself.
        const Vector2 mitre = (before + after) / std::max(1 + bend, LEAST_MITRE_DIVISOR);
        if (bend >= SMOOTH_BEND)
            path.push_back({points[i], mitre, glm::normalize(mitre)});
        else
            path.insert(path.end(), {{points[i], mitre, before}, {points[i], mitre, after}});
    }
    return path;
}

float SignedArea(std::span<const Vector2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

} // namespace Platform
