#pragma once

#include "framework/tween/tween_case_function.h"

namespace Corvane::Stavoro {

/// Turns a transform toward a rotation at a rate, and ends itself once it is within a few degrees. Its
/// duration is endless: only reaching the target completes it, and completing snaps it there.
class TweenCaseRotateTowards final : public TargetedTweenCase<Transform> {
public:
    TweenCaseRotateTowards(Transform& transform, Quaternion targetRotation, float speed,
                           float minimumDistance)
        : TargetedTweenCase(transform), targetRotation(targetRotation),
          minimumDistanceSqr(minimumDistance * minimumDistance), speed(speed) {}

    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetRotation(targetRotation); }

private:
    Quaternion targetRotation;
    float minimumDistanceSqr;
    float speed;
};

} // namespace Corvane::Stavoro
