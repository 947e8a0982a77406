#pragma once

// The outline that marks who can be tapped. Changes go through a renderer's property block, so the shared
// material, and with it every other passenger, stays as it is.

#include "platform/scene/visuals/renderer.h"

namespace Corvane {

class ShaderHelper {
public:
    static constexpr NameId OUTLINE_KEYWORD = Shader::OUTLINE_KEYWORD;
    static constexpr NameId OUTLINE_PASS_NAME = Shader::OUTLINE_PASS;
    static constexpr NameId OUTLINE_WIDTH_HASH = Shader::OUTLINE_WIDTH;
    static constexpr NameId OUTLINE_COLOR_HASH = Shader::OUTLINE_COLOR;

    /// Switches the outline of every renderer that shares the material.
    static void SetOutlineState(Material& material, bool on) {
        if (on)
            material.EnableKeyword(OUTLINE_KEYWORD);
        else
            material.DisableKeyword(OUTLINE_KEYWORD);
        material.SetShaderPassEnabled(OUTLINE_PASS_NAME, on);
    }

    static void SetOutlineWidth(Material& material, float width) {
        material.SetFloat(OUTLINE_WIDTH_HASH, width);
    }
    static void SetOutlineColor(Material& material, Color color) {
        material.SetColor(OUTLINE_COLOR_HASH, color);
    }

    /// For one renderer alone. Nothing happens without a renderer.
    static void SetOutlineWidth(Renderer* renderer, MaterialPropertyBlock& block, float width) {
        if (!renderer) return;
        renderer->GetPropertyBlock(block);
        block.SetFloat(OUTLINE_WIDTH_HASH, width);
        renderer->SetPropertyBlock(block);
    }

    static void SetOutlineColor(Renderer* renderer, MaterialPropertyBlock& block, Color color) {
        if (!renderer) return;
        renderer->GetPropertyBlock(block);
        block.SetColor(OUTLINE_COLOR_HASH, color);
        renderer->SetPropertyBlock(block);
    }
};

} // namespace Corvane
