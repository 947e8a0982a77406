#pragma once

#include "framework/common.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// Publishes how the world bends away from the camera. Only the shaders read these values.
class CurvatureManager final : public Component {
public:
    static constexpr float DEFAULT_CURVE_OFFSET = 5;
    static constexpr float DEFAULT_CURVE_POWER = 1;

    float curveOffset = DEFAULT_CURVE_OFFSET;
    float curvePower = DEFAULT_CURVE_POWER;

    void WhenCreated() override { Apply(); }

    /// Sets the shaders' globals to this component's values.
    void Apply() const;
};

} // namespace Corvane
