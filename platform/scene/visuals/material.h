#pragma once

#include "platform/core/math.h"
#include "platform/core/name_id.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

/// Numbers and colours by name. On a renderer it overrides the shared material's without copying it.
class MaterialPropertyBlock {
public:
    void SetFloat(NameId name, float value) { SetColor(name, {value, 0, 0, 0}); }
    void SetColor(NameId name, Color value);

    /// Zero, or clear, when it is not set.
    float GetFloat(NameId name) const { return FindFloat(name).value_or(0); }
    Color GetColor(NameId name) const { return FindColor(name).value_or(Color::Clear()); }

    std::optional<float> FindFloat(NameId name) const;
    std::optional<Color> FindColor(NameId name) const;
    void Clear() { properties.clear(); }

private:
    struct Property {
        NameId name;
        Color value; ///< A number is kept in the first channel.
    };

    std::vector<Property> properties;
};

/// The names that the shaders understand, and the values that all of them share.
class Shader {
public:
    /// Its alpha, below 1, makes a mesh translucent.
    static constexpr NameId COLOR = "_Color";

    /// About pixels on a screen 1080 wide. Up to `HIDDEN_OUTLINE_WIDTH` no outline is drawn.
    static constexpr NameId OUTLINE_WIDTH = "_OutlineWidth";
    static constexpr float HIDDEN_OUTLINE_WIDTH = 1.5f;

    /// A dark tint of the colour unless it is set.
    static constexpr NameId OUTLINE_COLOR = "_OutlineColor";
    static constexpr NameId OUTLINE_KEYWORD = "OUTLINE_ON";
    static constexpr NameId OUTLINE_PASS = "SRPDefaultUnlit";

    /// Globals. Far beyond the offset, along Z, the world falls gently away, as steeply as the power says.
    static constexpr NameId CURVE_OFFSET = "_CurveOffset";
    static constexpr NameId CURVE_POWER = "_CurvePower";

    static void SetGlobalFloat(NameId name, float value);
    static float GetGlobalFloat(NameId name);
};

/// How a mesh is shaded. Renderers share it, so a change shows on all of them.
class Material {
public:
    bool unlit = false;
    float gloss = 0.35f; ///< The strength of the highlight and the rim light, 0..1.

    static std::shared_ptr<Material> Create(Color color = Color::White());

    /// With the outline switched on; it shows once a width is set here or in a property block.
    static std::shared_ptr<Material> CreateOutlined(Color color, float outlineWidth = 0);

    Color GetColor() const { return properties.FindColor(Shader::COLOR).value_or(Color::White()); }
    void SetColor(Color color) { properties.SetColor(Shader::COLOR, color); }

    Color GetColor(NameId name) const {
        return name == Shader::COLOR ? GetColor() : properties.GetColor(name);
    }
    void SetColor(NameId name, Color value) { properties.SetColor(name, value); }
    float GetFloat(NameId name) const { return properties.GetFloat(name); }
    void SetFloat(NameId name, float value) { properties.SetFloat(name, value); }
    const MaterialPropertyBlock& Properties() const { return properties; }

    /// Keywords start disabled and passes enabled.
    void EnableKeyword(NameId keyword);
    void DisableKeyword(NameId keyword);
    bool IsKeywordEnabled(NameId keyword) const;
    void SetShaderPassEnabled(NameId pass, bool enabled);
    bool IsShaderPassEnabled(NameId pass) const;

    /// It takes both the keyword and the pass.
    bool HasOutline() const;

private:
    MaterialPropertyBlock properties;
    std::vector<NameId> keywords;
    std::vector<NameId> disabledPasses;
};

} // namespace Platform
