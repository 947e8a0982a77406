#pragma once

#include "platform/scene/visuals/mesh_renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A tree of named parts from data/models, each with one mesh; docs/models.md gives the format. Models
/// last as long as the launch, and every instance shares their meshes.
struct Model {
    struct Part {
        std::string name;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1};
        std::shared_ptr<const Mesh> mesh; ///< Null for a part that is only a pivot.
        std::vector<Part> parts;
    };

    Part root;

    /// Throws a `DataError` for a missing or malformed file.
    static const Model& Load(std::string_view name);

    /// Makes an object for each part and returns the root's renderer, which those of the parts follow.
    static MeshRenderer& Instantiate(std::string_view name, Transform* parent = nullptr,
                                     std::shared_ptr<Material> material = nullptr);
};

} // namespace Platform
