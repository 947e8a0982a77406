/*
 * Drives a transform's scale along three curves with a tween that runs from a starting point to 1.
 * Each new bounce ends the one before it, so a single tween writes the scale. `JuicyBounce` also
 * remembers the last point applied and a depth, from which an interrupted bounce continues.
 */
#include "framework/tween/bounces.h"

#include "framework/tween/tween_case_function.h"

namespace Corvane {
namespace {

constexpr float DEPTH_PER_REPEAT = 0.05f;
constexpr float MATCH_TOLERANCE = 0.01f;
constexpr int COARSE_SCAN_STEPS = 100;

/// A steep enough curve slips through every scan, so their number is bounded.
constexpr int FINEST_SCAN = 10;

} // namespace

Vector3 BounceBase::ScaleAt(float t) const {
    return {bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)};
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    KillActive(bounceCase);
    const auto apply = [this](Transform&, float t) { BounceTween(t); };
    bounceCase = TweenValue(*transform, 0.0f, 1.0f, apply, bounceDuration)->OnComplete(std::move(onComplete));
}

void SimpleBounce::BounceTween(float t) {
    transform->SetLocalScale(ScaleAt(t));
}

void SimpleBounce::Clear() {
    KillActive(bounceCase);
    bounceCase = nullptr;
}

void JuicyBounce::Init(Ref<Transform> target) {
    transform = target;
    Rest();
}

void JuicyBounce::Bounce() {
    // Only a bounce that cuts another short goes deeper: the depth climbs 1, 1.05, 1.1 and so on
    // up to the maximum. One that runs to its end goes back to 1 through `Rest`.
    if (KillActive(bounceCase)) bounceDepth = std::min(bounceDepth + DEPTH_PER_REPEAT, maxBounceDepth);
    const auto apply = [this](Transform&, float t) { BounceTween(t); };
    bounceCase =
        TweenValue(*transform, GetStartBounceTime(0), 1.0f, apply, bounceDuration)->OnComplete([this] {
            Rest();
        });
}

void JuicyBounce::BounceTween(float t) {
    bounceValue = t;
    // The depth is an exponent, so a scale of 1 stays 1 and others move away from it: at 1.5, 0.85
    // becomes about 0.78 and 1.15 about 1.23.
    transform->SetLocalScale(glm::pow(ScaleAt(t), Vector3(bounceDepth)));
}

void JuicyBounce::Clear() {
    KillActive(bounceCase);
    bounceCase = nullptr;
    Rest();
}

float JuicyBounce::GetStartBounceTime(int depth) const {
    const float target = bounceScaleY.Evaluate(bounceValue);
    for (int scan = depth; scan <= FINEST_SCAN; ++scan) {
        // Scan 0 takes 100 steps, scan 1 takes 1000 and scan 10 takes 10000.
        const int steps = COARSE_SCAN_STEPS * std::max(1, 10 * scan);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            if (std::abs(bounceScaleY.Evaluate(t) - target) < MATCH_TOLERANCE) return t;
        }
    }
    // The present point itself always matches.
    return bounceValue;
}

void JuicyBounce::Rest() {
    bounceValue = 0;
    bounceDepth = 1;
}

} // namespace Corvane
