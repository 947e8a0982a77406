/*
 * Stores shading values and switches by name in small lists that are searched from the front. A
 * property block holds each value as a colour, and the shader globals and every material keep
 * their values in such a block. A material also lists the keywords that are on and the passes that
 * are off, so with both lists empty it has no keywords and all passes.
 */
#include "platform/scene/visuals/material.h"

#include "platform/core/launch.h"

namespace Platform {
namespace {

struct ShaderGlobals {
    MaterialPropertyBlock values;
};

bool Contains(const std::vector<NameId>& names, NameId name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void MaterialPropertyBlock::SetColor(NameId name, Color value) {
    // Replacing in place keeps each name in the list at most once.
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == properties.end())
        properties.push_back({name, value});
    else
        found->value = value;
}

std::optional<float> MaterialPropertyBlock::FindFloat(NameId name) const {
    // A colour read as a number gives its red: {0.5, 0.2, 0, 1} reads as 0.5. A stored 0 still
    // counts as set.
    const auto value = FindColor(name);
    return value ? std::optional(value->r) : std::nullopt;
}

std::optional<Color> MaterialPropertyBlock::FindColor(NameId name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? std::nullopt : std::optional(found->value);
}

void Shader::SetGlobalFloat(NameId name, float value) {
    Launch::State<ShaderGlobals>().values.SetFloat(name, value);
}

float Shader::GetGlobalFloat(NameId name) {
    return Launch::State<ShaderGlobals>().values.GetFloat(name);
}

std::shared_ptr<Material> Material::Create(Color color) {
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    return material;
}

std::shared_ptr<Material> Material::CreateOutlined(Color color, float outlineWidth) {
    auto material = Create(color);
    material->EnableKeyword(Shader::OUTLINE_KEYWORD);
    material->SetFloat(Shader::OUTLINE_WIDTH, outlineWidth);
    return material;
}

void Material::EnableKeyword(NameId keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.push_back(keyword);
}

void Material::DisableKeyword(NameId keyword) {
    std::erase(keywords, keyword);
}

bool Material::IsKeywordEnabled(NameId keyword) const {
    return Contains(keywords, keyword);
}

void Material::SetShaderPassEnabled(NameId pass, bool enabled) {
    // Erasing first keeps a pass from being listed twice when it is disabled twice.
    std::erase(disabledPasses, pass);
    if (!enabled) disabledPasses.push_back(pass);
}

bool Material::IsShaderPassEnabled(NameId pass) const {
    return !Contains(disabledPasses, pass);
}

bool Material::HasOutline() const {
    return IsKeywordEnabled(Shader::OUTLINE_KEYWORD) && IsShaderPassEnabled(Shader::OUTLINE_PASS);
}

} // namespace Platform
