/*
 * Turns an ease and a progress into an eased fraction. `Evaluate` picks the curve: the simpler
 * families come from `Curves`, while the back, elastic and bounce shapes are built here. The back
 * and elastic builders return closures that hold their parameter, so the `Curves` templates can
 * reverse or join them like plain functions.
 */
#include "platform/tweening/ease.h"

#include "platform/core/math.h"
#include "platform/tweening/curves.h"

namespace Platform::Tweening {
namespace {

/// Each half of an in-out curve is half as high, so it needs more to swing as far.
constexpr float IN_OUT_OVERSHOOT_FACTOR = 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float IN_OUT_ELASTIC_PERIOD = 0.45f;

auto BackIn(float overshoot) {
    return [overshoot](float p) { return p * p * ((overshoot + 1) * p - overshoot); };
}

// The exponential bounds the swing of the cosine. The phase counts from p = 1, so the curve ends
// on 1 whatever the period.
auto ElasticIn(float period) {
    return [period](float p) { return Curves::ExpoIn(p) * std::cos((p - 1) * 2 * PI / period); };
}

/// A fall, then three hops, each a quarter as high as the last.
float BounceOut(float p) {
    const float t = p * 2.75f;
    // A hop's height must be the square of half its width, or the pieces would not meet at 1: the
    // first spans t = 1 to 2, and 0.5 squared is 1/4.
    const auto hop = [t](float middle, float height) { return 1 - height + (t - middle) * (t - middle); };
    if (t < 1) return t * t;
    if (t < 2) return hop(1.5f, 1 / 4.0f);
    if (t < 2.5f) return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
}

float BounceIn(float p) {
    return Curves::Reversed(BounceOut, p);
}

} // namespace

float Evaluate(Ease ease, float p, float overshoot) {
    using namespace Curves;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return SineIn(p);
    case Ease::OutSine: return SineOut(p);
    case Ease::InOutSine: return SineInOut(p);
    case Ease::InQuad: return QuadIn(p);
    case Ease::OutQuad: return QuadOut(p);
    case Ease::InOutQuad: return QuadInOut(p);
    case Ease::InCubic: return CubicIn(p);
    case Ease::OutCubic: return CubicOut(p);
    case Ease::InOutCubic: return CubicInOut(p);
    case Ease::InQuart: return QuartIn(p);
    case Ease::OutQuart: return QuartOut(p);
    case Ease::InOutQuart: return QuartInOut(p);
    case Ease::InQuint: return QuintIn(p);
    case Ease::OutQuint: return QuintOut(p);
    case Ease::InOutQuint: return QuintInOut(p);
    case Ease::InExpo: return ExpoIn(p);
    case Ease::OutExpo: return ExpoOut(p);
    case Ease::InOutExpo: return ExpoInOut(p);
    case Ease::InCirc: return CircIn(p);
    case Ease::OutCirc: return CircOut(p);
    case Ease::InOutCirc: return CircInOut(p);
    case Ease::InElastic: return ElasticIn(ELASTIC_PERIOD)(p);
    case Ease::OutElastic: return Reversed(ElasticIn(ELASTIC_PERIOD), p);
    case Ease::InOutElastic: return InThenOut(ElasticIn(IN_OUT_ELASTIC_PERIOD), p);
    case Ease::InBack: return BackIn(overshoot)(p);
    case Ease::OutBack: return Reversed(BackIn(overshoot), p);
    case Ease::InOutBack: return InThenOut(BackIn(overshoot * IN_OUT_OVERSHOOT_FACTOR), p);
    case Ease::InBounce: return BounceIn(p);
    case Ease::OutBounce: return BounceOut(p);
    case Ease::InOutBounce: return InThenOut(BounceIn, p);
    }
    // `Linear` breaks out of the switch to get here.
    return p;
}

} // namespace Platform::Tweening
