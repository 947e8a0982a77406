/*
 * Fixes a mesh's outline range and bounds once, from the data moved into it.
 */
#include "platform/scene/visuals/mesh.h"

namespace Platform {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Centre and half size: x from -1 to 3 gives 1 and 2.
    return {(min + max) / 2.0f, (max - min) / 2.0f};
}

} // namespace

// `this->` matters, as the parameters are already moved from. `ALL` is cut down to the index
// count.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, size_t outlinedIndices)
    : vertices(std::move(vertices)), indices(std::move(indices)),
      outlinedIndices(std::min(outlinedIndices, this->indices.size())), bounds(BoundsOf(this->vertices)) {}

} // namespace Platform
