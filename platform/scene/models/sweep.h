#pragma once

#include "platform/scene/visuals/mesh.h"

#include <span>
#include <vector>

namespace Platform {

/// Triangles in the making. They may wind either way, and some may have no area.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// A point of a closed path in the XZ plane.
struct PathPoint {
    Vector2 center;
    Vector2 outward; ///< Where a ring's offset of 1 moves it.
    Vector2 normal;
};

/// One level of a sweep: the path, pushed out and raised.
struct Ring {
    float offset = 0;
    float y = 0;
    Vector2 normal; ///< Outward and upward.
};

/// The skin over the rings. Every primitive is one of these: a sphere is half a circle swept about a
/// point, and a rounded box the same swept about a rectangle.
Geometry Sweep(std::span<const PathPoint> path, std::span<const Ring> rings);

/// Closes a ring with a flat face. The path runs anticlockwise and may be concave.
void AddCap(Geometry& geometry, std::span<const PathPoint> path, const Ring& ring, Vector3 normal);

/// The points with normals to the right of the way they run. A gentle bend is smooth; a sharp one is given
/// twice, once for each side.
std::vector<PathPoint> PathThrough(std::span<const Vector2> points, bool isClosed);

/// Positive when the polygon runs anticlockwise.
float SignedArea(std::span<const Vector2> polygon);

} // namespace Platform
