/*
 * Builds the surface of each kind of shape from two outlines: a path around the Y axis and a list
 * of rings from bottom to top. Sweep joins them into a skin, and AddCap closes the ends that are
 * still open. Round shapes are first built as deep as they are wide, then stretched. GeometryOf
 * picks the builder and expects sizes above 0, since the stretching divides by them.
 */
#include "platform/scene/models/primitives.h"

namespace Platform {
namespace {

constexpr float QUARTER_TURN = PI / 2;

/// Exact on the axes, so that points which should coincide do.
Vector2 Direction(float radians) {
    // In floats the cosine of a quarter turn is about -4e-8, not 0. AddCap compares places
    // exactly, so such a remainder would keep the points of a pole apart.
    const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    return {snapped(std::cos(radians)), snapped(std::sin(radians))};
}

/// Adds rings along an arc about (offset, y), from one number of quarter turns above the horizon to another.
void AddArc(std::vector<Ring>& rings, Vector2 center, float radius, int from, int to, int detail) {
    // Both ends are included: from -1 to 1 with a detail of 2 gives five rings, at -90, -45, 0, 45
    // and 90 degrees.
    for (int step = from * detail; step <= to * detail; ++step) {
        const Vector2 normal = Direction(QUARTER_TURN * float(step) / float(detail));
        rings.push_back({center.x + normal.x * radius, center.y + normal.y * radius, normal});
    }
}

/// A wall whose two edges are rounded. `bottom` and `top` are the offsets of its ends.
std::vector<Ring> Wall(float bottom, float top, float height, float radius, int detail) {
    const float half = height / 2;
    if (radius <= 0) {
        // This is perpendicular to the slope. With bottom 1, top 0.5 and height 2 the wall runs
        // along (-0.5, 2) and the normal along (2, 0.5).
        const Vector2 normal = Normalized({height, bottom - top, 0});
        return {{bottom, -half, normal}, {top, half, normal}};
    }
    std::vector<Ring> rings;
    // With bottom 1, height 2 and radius 0.25 this arc turns about (0.75, -0.75), from (0.75, -1)
    // out to (1, -0.75). The maximum keeps the centre from crossing the axis when an end is
    // narrower than the radius. The straight wall is the gap between the two arcs, which Sweep
    // fills.
    AddArc(rings, {std::max(bottom, radius) - radius, radius - half}, radius, -1, 0, detail);
    AddArc(rings, {std::max(top, radius) - radius, half - radius}, radius, 0, 1, detail);
    return rings;
}

std::vector<PathPoint> Circle(int segments) {
    std::vector<PathPoint> path;
    for (int i = 0; i < segments; ++i) {
        // Starting on Z keeps an odd number of segments symmetrical in X.
        const Vector2 outward = Direction(QUARTER_TURN + 2 * PI * float(i) / float(segments));
        path.push_back({{}, outward, outward});
    }
    return path;
}

// Relies on the rings running from bottom to top. An end that has shrunk to a point, as on a
// capsule at least as tall as it is wide, gets no triangles.
Geometry Capped(std::span<const PathPoint> path, std::span<const Ring> rings) {
    Geometry geometry = Sweep(path, rings);
    AddCap(geometry, path, rings.front(), -Axis::UP);
    AddCap(geometry, path, rings.back(), Axis::UP);
    return geometry;
}

Geometry Scaled(Geometry geometry, Vector3 scale) {
    for (Vertex& vertex : geometry.vertices) {
        vertex.position *= scale;
        // Normals are divided by the scale, not multiplied: a slope stretched upward gets steeper,
        // so its normal must lean further towards the horizontal.
        vertex.normal = Normalized(vertex.normal / scale);
    }
    return geometry;
}

/// Turns what was built as wide as it is deep into the shape's own depth.
Geometry Oval(Geometry geometry, const Shape& shape) {
    return Scaled(std::move(geometry), {1, 1, shape.size.z / shape.size.x});
}

// The centres are inset by the radius, so a ring needs an offset equal to the radius to reach the
// full size. Without a radius each corner still gives two points, one with the normal of each
// side, which keeps the edge hard.
std::vector<PathPoint> RoundedRectangle(Vector2 size, float radius, int detail) {
    const int steps = radius > 0 ? detail : 1;
    std::vector<PathPoint> path;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 center =
            glm::sign(Direction(QUARTER_TURN * (float(corner) + 0.5f))) * (size / 2.0f - radius);
        for (int step = 0; step <= steps; ++step) {
            const Vector2 outward = Direction(QUARTER_TURN * (float(corner) + float(step) / float(steps)));
            path.push_back({center, outward, outward});
        }
    }
    return path;
}

Geometry Box(const Shape& shape) {
    const Vector3 size = shape.size;
    const float cornerRadius = std::min({shape.radius, size.x / 2, size.z / 2});
    // The edges can't be rounder than half the height. Size (2, 0.5, 1) with radius 0.75 gets
    // corners of 0.5 and edges of 0.25.
    const float edgeRadius = std::min(cornerRadius, size.y / 2);
    return Capped(RoundedRectangle({size.x, size.z}, cornerRadius, shape.detail),
                  Wall(cornerRadius, cornerRadius, size.y, edgeRadius, shape.detail));
}

Geometry Sphere(const Shape& shape) {
    std::vector<Ring> rings;
    // The first and last rings have an offset of 0, so the skin closes at the poles without caps.
    AddArc(rings, {}, 0.5f, -1, 1, shape.detail);
    return Scaled(Sweep(Circle(shape.segments), rings), shape.size);
}

Geometry Cylinder(const Shape& shape, float rounding) {
    const float half = shape.size.x / 2;
    // A capsule passes its whole width as the rounding, which is cut here to half the width, or to
    // half the height if that is less.
    const float radius = std::min({rounding, half, shape.size.y / 2});
    return Oval(
        Capped(Circle(shape.segments), Wall(half, half * shape.taper, shape.size.y, radius, shape.detail)),
        shape);
}

Geometry Torus(const Shape& shape) {
    const float tube = shape.size.y / 2;
    std::vector<Ring> rings;
    // Four quarter turns bring the last ring back onto the first. With a width of 4 and a height
    // of 1 the tube's centre lies 1.5 from the axis and its outside at 2.
    AddArc(rings, {shape.size.x / 2 - tube, 0}, tube, -2, 2, shape.detail);
    return Oval(Sweep(Circle(shape.segments), rings), shape);
}

Geometry Lathe(const Shape& shape) {
    std::vector<Ring> rings;
    // Here a point's X is the distance from the axis and its Y the height. Normals face outward
    // when the profile runs upward.
    for (const PathPoint& point : PathThrough(shape.points, false)) {
        // A nearly flat end on the axis is the pole of a dome, not the tip of a cone.
        const bool isPole = point.center.x == 0 && std::abs(point.normal.y) > std::abs(point.normal.x);
        rings.push_back(
            {point.center.x, point.center.y, isPole ? Vector2(0, glm::sign(point.normal.y)) : point.normal});
    }
    return Scaled(Sweep(Circle(shape.segments), rings), shape.size);
}

Geometry Extrusion(const Shape& shape) {
    std::vector<Vector2> polygon = shape.points;
    for (Vector2& point : polygon) point *= Vector2(shape.size.x, shape.size.z);
    // A clockwise polygon would get normals that point inward.
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);

    // The wall is rounded inward from the polygon.
    const float radius = std::min(shape.radius, shape.size.y / 2);
    std::vector<Ring> rings = Wall(radius, radius, shape.size.y, radius, shape.detail);
    // The offsets ran up to the radius; now they end at 0, so the widest ring lies on the polygon
    // itself.
    for (Ring& ring : rings) ring.offset -= radius;
    return Capped(PathThrough(polygon, true), rings);
}

Geometry Flat(std::span<const PathPoint> path, float offset) {
    Geometry geometry;
    AddCap(geometry, path, {offset}, Axis::UP);
    return geometry;
}

Geometry RoundedQuad(const Shape& shape) {
    const float radius = std::min({shape.radius, shape.size.x / 2, shape.size.z / 2});
    return Flat(RoundedRectangle({shape.size.x, shape.size.z}, radius, shape.detail), radius);
}

} // namespace

Geometry GeometryOf(const Shape& shape) {
    switch (shape.shape) {
    case ShapeKind::Box: return Box(shape);
    case ShapeKind::Sphere: return Sphere(shape);
    case ShapeKind::Capsule: return Cylinder(shape, shape.size.x);
    case ShapeKind::Cylinder: return Cylinder(shape, shape.radius);
    case ShapeKind::Torus: return Torus(shape);
    case ShapeKind::Lathe: return Lathe(shape);
    case ShapeKind::Extrusion: return Extrusion(shape);
    case ShapeKind::Disc: return Oval(Flat(Circle(shape.segments), shape.size.x / 2), shape);
    case ShapeKind::Quad: return RoundedQuad(shape);
    }
    return {};
}

} // namespace Platform
