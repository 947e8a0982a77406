#pragma once

#include "framework/common.h"
#include "platform/core/animation_curve.h"
#include "platform/core/enum_names.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

struct CustomEasingFunction;

/// Maps a tween's linear progress to the fraction by which it blends from its start to its result.
class Ease {
public:
    /// `QuadOutIn` is the in-out quadratic: slow, fast, slow.
    // clang-format off
    enum class Type {
        Linear,
        QuadIn, QuadOut, QuadOutIn,
        CubicIn, CubicOut, CubicInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
        CircIn, CircOut, CircInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        ElasticIn, ElasticOut, ElastinInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    // clang-format on

    struct IEasingFunction {
        virtual ~IEasingFunction() = default;
        virtual float Interpolate(float p) const = 0;
    };
    using Function = std::shared_ptr<const IEasingFunction>;

    /// Replaces the named curves. Of two with one name, the first is found.
    static void Init(const std::vector<CustomEasingFunction>& easingFunctions);

    static Function GetFunction(Type ease);

    /// Does not clamp `p`.
    static float Interpolate(float p, Type ease);

    /// An unknown curve is logged, and a smooth step stands in for it.
    static Function GetCustomEasingFunction(std::string_view name);
    static Function GetCustomEasingFunction(int hash);
};

ENUM_NAMES(Ease::Type, Linear, QuadIn, QuadOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut,
           QuartInOut, QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, CircIn, CircOut, CircInOut,
           ExpoIn, ExpoOut, ExpoInOut, ElasticIn, ElasticOut, ElastinInOut, BackIn, BackOut, BackInOut,
           BounceIn, BounceOut, BounceInOut);

/// Plays a curve drawn over any span of time across the whole tween.
struct AnimationCurveEasingFunction : Ease::IEasingFunction {
    AnimationCurve easingCurve;

    /// The curve needs at least one key.
    explicit AnimationCurveEasingFunction(AnimationCurve curve);

    float Interpolate(float p) const override { return easingCurve.Evaluate(p * easingCurve.EndTime()); }
};

struct CustomEasingFunction : AnimationCurveEasingFunction {
    std::string name;

    CustomEasingFunction(std::string name, AnimationCurve curve)
        : AnimationCurveEasingFunction(std::move(curve)), name(std::move(name)) {}
};

} // namespace Corvane
