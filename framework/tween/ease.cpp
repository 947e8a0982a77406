/*
 * Supplies easing functions from two sources: a fixed table indexed by `Ease::Type`, and named
 * curves kept for the launch under the hash of their name. Both come back as the same shared
 * handle, so a tween needn't know which kind it holds. `Ease::Init` must have run before a named
 * curve can be found; until then the lookup logs an error and returns the default.
 */
#include "framework/tween/ease.h"

#include "framework/utilities/name_hash.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/tweening/curves.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace Corvane {
namespace {

// The sine has reached 1 at `p` = 1, as 13/2 PI is a quarter turn past three full ones, so the
// curve ends exactly on its target. Before that it swings to both sides of 0.
float ElasticIn(float p) {
    return std::sin(13 * PI / 2 * p) * std::exp2(10 * (p - 1));
}

float BackIn(float p) {
    // Dips below the start before it rises: at `p` = 0.5 it gives 0.125 - 0.5 = -0.375.
    return p * p * p - p * std::sin(p * PI);
}

/// Four parabolic arcs, each lower than the last.
float BounceOut(float p) {
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    // Neighbouring arcs meet at 1. This one leaves 1 at 4/11, falls to 0.7 at 6/11 and is back at
    // 1 at 8/11.
    if (p < 8 / 11.0f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

// The curve is a template argument, so each instance is a plain function that the table can hold.
template <Curves::Function Curve>
float Reversed(float p) {
    return Curves::Reversed(Curve, p);
}

template <Curves::Function EaseIn>
float InThenOut(float p) {
    return Curves::InThenOut(EaseIn, p);
}

struct BuiltInEasing final : Ease::IEasingFunction {
    Curves::Function curve;

    // Left implicit so that the table below can list bare functions.
    BuiltInEasing(Curves::Function curve) : curve(curve) {}
    float Interpolate(float p) const override { return curve(p); }
};

// The enumerator is the index, so the rows must keep the order of `Ease::Type`. The size follows
// from `BounceInOut`, which must therefore stay the last enumerator; a value beyond it makes `at`
// throw.
const BuiltInEasing& BuiltIn(Ease::Type ease) {
    using namespace Curves;
    // clang-format off
    static const std::array<BuiltInEasing, size_t(Ease::Type::BounceInOut) + 1> EASING_FUNCTIONS{
        Linear,
        QuadIn,              QuadOut,             QuadInOut,
        CubicIn,             CubicOut,            CubicInOut,
        QuartIn,             QuartOut,            QuartInOut,
        QuintIn,             QuintOut,            QuintInOut,
        SineIn,              SineOut,             SineInOut,
        CircIn,              CircOut,             CircInOut,
        ExpoIn,              ExpoOut,             ExpoInOut,
        ElasticIn,           Reversed<ElasticIn>, InThenOut<ElasticIn>,
        BackIn,              Reversed<BackIn>,    InThenOut<BackIn>,
        Reversed<BounceOut>, BounceOut,           InThenOut<Reversed<BounceOut>>,
    };
    // clang-format on
    return EASING_FUNCTIONS.at(size_t(ease));
}

struct CustomEasings {
    std::unordered_map<int, Ease::Function> byHash;
    Ease::Function defaultEasingFunction =
        std::make_shared<CustomEasingFunction>("default", AnimationCurve{{{0, 0}, {1, 1}}});
};

Ease::Function FindCustom(int hash, std::string_view complaint) {
    const auto& easings = Launch::State<CustomEasings>();
    // The handle shares ownership, so a tween keeps its curve even if `Init` replaces the table
    // meanwhile.
    if (const auto found = easings.byHash.find(hash); found != easings.byHash.end()) return found->second;
    Log::Write(LogLevel::Error, complaint);
    return easings.defaultEasingFunction;
}

} // namespace

void Ease::Init(const std::vector<CustomEasingFunction>& easingFunctions) {
    auto& byHash = Launch::State<CustomEasings>().byHash;
    byHash.clear();
    // `emplace` leaves an existing entry alone, which is why the first of two equal names wins.
    // Names with equal hashes count as equal too.
    for (const auto& easing : easingFunctions)
        byHash.emplace(NameHash(easing.name), std::make_shared<CustomEasingFunction>(easing));
}

Ease::Function Ease::GetFunction(Type ease) {
    // The table outlives every tween, so the handle owns nothing.
    return Function(Function(), &BuiltIn(ease));
}

float Ease::Interpolate(float p, Type ease) {
    return BuiltIn(ease).Interpolate(p);
}

Ease::Function Ease::GetCustomEasingFunction(std::string_view name) {
    return FindCustom(NameHash(name), fmt::format("[Tween]: Custom easing {} is missing!", name));
}

Ease::Function Ease::GetCustomEasingFunction(int hash) {
    return FindCustom(hash, "[Tween]: Custom easing is missing!");
}

AnimationCurveEasingFunction::AnimationCurveEasingFunction(AnimationCurve curve)
    : easingCurve(std::move(curve)) {
    // `Interpolate` stretches progress over the curve's end time: with an end time of 2, a `p` of
    // 0.5 reads the curve at 1.
    if (easingCurve.keys.empty()) throw std::invalid_argument("An easing curve needs at least one key");
}

} // namespace Corvane
