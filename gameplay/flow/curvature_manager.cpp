/*
 * Writes the two curve values as shader globals, so a later change needs another Apply.
 */
#include "gameplay/flow/curvature_manager.h"

#include "platform/scene/visuals/material.h"

namespace Corvane {

void CurvatureManager::Apply() const {
    Shader::SetGlobalFloat(Shader::CURVE_OFFSET, curveOffset);
    Shader::SetGlobalFloat(Shader::CURVE_POWER, curvePower);
}

} // namespace Corvane
