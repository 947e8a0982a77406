#pragma once

#include "platform/scene/component.h"
#include "platform/scene/visuals/material.h"

#include <memory>

namespace Platform {

/// Base of the components that cameras see. One shows while it is enabled and its object active.
class Renderer : public Component {
public:
    /// Null shades a mesh plain white.
    std::shared_ptr<Material> material;

    /// Orders what is not solid: higher is drawn later, and within one order the nearer.
    int sortingOrder = 0;

    /// Both copy: read the block, change it, write it back.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }

    /// The value in force: the property block's, or else the material's.
    std::optional<float> FindFloat(NameId name) const;
    std::optional<Color> FindColor(NameId name) const;

private:
    MaterialPropertyBlock propertyBlock;
};

} // namespace Platform
