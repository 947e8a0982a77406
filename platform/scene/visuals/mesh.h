#pragma once

#include "platform/core/math.h"
#include "platform/scene/texture.h"

#include <memory>
#include <vector>

namespace Platform {

struct Vertex {
    Vector3 position;
    Vector3 normal = Axis::UP;
    Color color;

    /// At 1 the material's colour multiplies `color`; at 0 `color` stands alone.
    float tint = 1;
};

/// Triangles that never change, shared by all that show them, which lets them be drawn in one call.
/// A triangle's corners run clockwise as seen from its front.
class Mesh {
public:
    static constexpr size_t ALL = SIZE_MAX;

    /// Only the first `outlinedIndices` take part in an outline; small details are put after them.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, size_t outlinedIndices = ALL);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    size_t OutlinedIndexCount() const { return outlinedIndices; }
    size_t TriangleCount() const { return indices.size() / 3; }
    const Bounds& GetBounds() const { return bounds; }

    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    size_t outlinedIndices;
    Bounds bounds;
};

} // namespace Platform
