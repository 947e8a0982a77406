#pragma once

#include "platform/scene/models/shape.h"
#include "platform/scene/visuals/mesh.h"

#include <span>

namespace Platform {

/// Places, colours and repeats the shapes and merges them into one mesh.
std::shared_ptr<const Mesh> BuildMesh(std::span<const Shape> shapes);

inline std::shared_ptr<const Mesh> BuildMesh(const Shape& shape) {
    return BuildMesh(std::span(&shape, 1));
}

} // namespace Platform
