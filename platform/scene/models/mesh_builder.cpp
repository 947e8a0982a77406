/*
 * Merges a list of shapes into one mesh. Each shape's geometry is made once and appended for every
 * repeat and its mirrored twin, with triangles filtered and wound on the way. Outlined shapes go
 * in first, so a single index count handed to `Mesh` separates them from the rest.
 */
#include "platform/scene/models/mesh_builder.h"

#include "platform/scene/models/primitives.h"

#include <array>
#include <map>

namespace Platform {
namespace {

/// Twice the area below which a triangle is only the seam of a sweep.
constexpr float LEAST_AREA = 1e-8f;

/// A face whose normal's Y is below this belongs to the bottom.
constexpr float BOTTOM_SLOPE = -0.5f;

/// Adds one copy of a shape. `placement` only moves, turns and mirrors.
void Append(Geometry& merged, const Geometry& source, const Shape& shape, const Matrix4& placement) {
    std::vector<Vertex> placed;
    for (const Vertex& vertex : source.vertices)
        placed.push_back({placement * Vector4(vertex.position, 1), placement * Vector4(vertex.normal, 0),
                          shape.color.value_or(Color::White()), shape.tinted || !shape.color ? 1.0f : 0.0f});

    // Vertices are copied only when a kept triangle first uses them, so dropped faces leave none
    // behind, and triangles of one copy still share corners.
    std::map<uint32_t, uint32_t> mergedIndexOf;
    for (size_t i = 0; i < source.indices.size(); i += 3) {
        std::array corners{source.indices[i], source.indices[i + 1], source.indices[i + 2]};
        const Vertex &a = placed[corners[0]], &b = placed[corners[1]], &c = placed[corners[2]];
        Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(facing) < LEAST_AREA) continue;
        // The vertex normals tell which side is out. Mirroring reverses the winding, so such
        // triangles get two corners swapped; `facing` is flipped too because the bottom test reads
        // it.
        if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) {
            std::swap(corners[1], corners[2]);
            facing = -facing;
        }
        // Judged after placement, so a shape turned upside down loses the side that is then
        // underneath.
        if (!shape.bottom && glm::normalize(facing).y < BOTTOM_SLOPE) continue;

        for (const uint32_t corner : corners) {
            const auto [entry, isNew] = mergedIndexOf.try_emplace(corner, uint32_t(merged.vertices.size()));
            if (isNew) merged.vertices.push_back(placed[corner]);
            merged.indices.push_back(entry->second);
        }
    }
}

void AppendCopies(Geometry& merged, const Shape& shape) {
    const Geometry source = GeometryOf(shape);
    const Matrix4 own = Compose(shape.position, Euler(shape.rotation), Vector3(1));
    const Matrix4 mirror = Compose({}, {}, {-1, 1, 1});
    for (int copy = 0; copy < shape.repeat; ++copy) {
        // The shape's own pose applies first, then the copy's turn and step. With a step of (2, 0,
        // 0) and three repeats, the copies are moved by 0, 2 and 4.
        const Matrix4 placement =
            Compose(shape.step * float(copy), Euler(shape.turn * float(copy)), Vector3(1)) * own;
        Append(merged, source, shape, placement);
        // Mirrors after placement, so the twin lies across the mesh's X = 0 plane, not the shape's
        // own centre.
        if (shape.mirrorX) Append(merged, source, shape, mirror * placement);
    }
}

} // namespace

std::shared_ptr<const Mesh> BuildMesh(std::span<const Shape> shapes) {
    Geometry merged;
    for (const Shape& shape : shapes)
        if (shape.outline) AppendCopies(merged, shape);
    const size_t outlinedIndices = merged.indices.size();
    for (const Shape& shape : shapes)
        if (!shape.outline) AppendCopies(merged, shape);
    return std::make_shared<Mesh>(std::move(merged.vertices), std::move(merged.indices), outlinedIndices);
}

} // namespace Platform
