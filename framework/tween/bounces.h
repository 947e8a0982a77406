#pragma once

#include "framework/tween/tween_case.h"
#include "platform/scene/transform.h"

namespace Corvane {

/// A squash and stretch of a transform's local scale. The curves run over 0..1.
class BounceBase {
public:
    float bounceDuration = 0.4f;
    AnimationCurve bounceScaleX = AnimationCurve::Smooth({{0, 1}, {0.3f, 1.15f}, {0.65f, 0.95f}, {1, 1}});
    AnimationCurve bounceScaleY = AnimationCurve::Smooth({{0, 1}, {0.3f, 0.85f}, {0.65f, 1.06f}, {1, 1}});
    AnimationCurve bounceScaleZ = bounceScaleX;

    BounceBase() = default;

    /// A running bounce calls back into this object, so it stays where it is and ends the bounce as it goes.
    BounceBase(const BounceBase&) = delete;
    BounceBase& operator=(const BounceBase&) = delete;

protected:
    ~BounceBase() { KillActive(bounceCase); }

    Vector3 ScaleAt(float t) const;

    Ref<Transform> transform;
    TweenHandle bounceCase;
};

/// Starts over each time.
class SimpleBounce final : public BounceBase {
public:
    void Init(Ref<Transform> target) { transform = target; }
    void Bounce(SimpleCallback onComplete = nullptr);
    void BounceTween(float t);
    void Clear();
};

/// Bounced again while it runs, it carries on from its present squash, and squashes harder.
class JuicyBounce final : public BounceBase {
public:
    float maxBounceDepth = 1.5f;

    void Init(Ref<Transform> target);
    void Bounce();
    void BounceTween(float t);
    void Clear();

    /// The earliest point at which the Y curve has its present value. `depth` is the first scan to try;
    /// each is finer than the one before.
    float GetStartBounceTime(int depth) const;

private:
    void Rest();

    float bounceValue = 0; ///< The point of the curves last applied.
    float bounceDepth = 1; ///< The power that the scale is raised to.
};

} // namespace Corvane
