/*
 * Looks in the renderer's own block first and in the material second, so an override of 0 still
 * wins over the material's value.
 */
#include "platform/scene/visuals/renderer.h"

namespace Platform {

std::optional<float> Renderer::FindFloat(NameId name) const {
    if (const auto own = propertyBlock.FindFloat(name)) return own;
    return material ? material->Properties().FindFloat(name) : std::nullopt;
}

std::optional<Color> Renderer::FindColor(NameId name) const {
    if (const auto own = propertyBlock.FindColor(name)) return own;
    return material ? material->Properties().FindColor(name) : std::nullopt;
}

} // namespace Platform
