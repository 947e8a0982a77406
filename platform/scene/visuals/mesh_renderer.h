#pragma once

#include "platform/scene/active_list.h"
#include "platform/scene/visuals/mesh.h"
#include "platform/scene/visuals/renderer.h"

namespace Platform {

class MeshRenderer final : public Renderer {
public:
    /// Null draws nothing, as on the root of a model.
    std::shared_ptr<const Mesh> mesh;

    /// A part of a model follows the model's root: it takes that renderer's material and property block,
    /// and hides while that one is disabled. Clear it to give the part a look of its own.
    Ref<Renderer> follows;

    /// The renderer whose settings this one is drawn with.
    const Renderer& Look() const {
        const Renderer* followed = follows;
        return followed ? *followed : *this;
    }

    void WhenEnabled() override { ActiveList<MeshRenderer>::Add(*this); }
    void WhenDisabled() override { ActiveList<MeshRenderer>::Remove(*this); }
};

} // namespace Platform
