#pragma once

namespace Platform::Tweening {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Takes a back curve a tenth past its end.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The eased fraction for a progress in 0..1. Only the back curves use `overshoot`.
float Evaluate(Ease ease, float p, float overshoot = DEFAULT_OVERSHOOT);

} // namespace Platform::Tweening
