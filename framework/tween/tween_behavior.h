#pragma once

#include "framework/tween/tween.h"
#include "framework/utilities/rect_extensions.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

#include <utility>

namespace Corvane {

enum class LoopType {
    Repeat,
    Yoyo,      ///< Each loop runs back the way the last one came.
    Increment, ///< Each loop goes on as far again from where the last one ended.
};

/// Whether the authored value is where the tween starts or where it ends.
enum class TweenTargetType { From, To };

/// Plays a looping tween on a component `O` of its own object whenever it is enabled.
template <class O, class V>
class TweenBehavior : public Component {
public:
    float duration = 1;
    float delay = 0; ///< Before the first loop only.
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    AnimationCurve customCurve;
    int loopAmount = 1; ///< 0 or less never ends.
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    V target{};

    void WhenCreated() override {
        targetComponent = GetComponent<O>();
        initialValue = TargetValue();
    }

    void WhenEnabled() override {
        startValue = initialValue;
        endValue = target;
        if (type == TweenTargetType::From) std::swap(startValue, endValue);
        loopId = 0;
        StartLoop(delay);
    }

    void WhenDisabled() override { KillActive(tweenCase); }

protected:
    virtual V TargetValue() const = 0;
    virtual void SetTargetValue(V value) = 0;

    Ref<O> targetComponent;

private:
    void StartLoop(float loopDelay) {
        // The loop blends its own two values: Euler angles read back from a transform would wrap round.
        SetTargetValue(startValue);
        const auto write = [this](float t) { SetTargetValue(LerpUnclamped(startValue, endValue, t)); };
        tweenCase =
            Tween::DoFloat(0, 1, duration, write, loopDelay)->SetOwner(targetComponent)->SetEasing(easing);
        if (hasCustomCurve) tweenCase->SetCurveEasing(customCurve);
        if (++loopId != loopAmount) tweenCase->OnComplete([this] { OnComplete(); });
    }

    void OnComplete() {
        if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
        if (loopType == LoopType::Increment) IncrementLoopChangeValues();
        StartLoop(0);
    }

    void IncrementLoopChangeValues() {
        const V stride = endValue - startValue;
        startValue = endValue;
        endValue = endValue + stride;
    }

    int loopId = 0;
    TweenHandle tweenCase;
    V initialValue{};
    V startValue{};
    V endValue{};
};

class AnchoredPositionTweenBehavior final : public TweenBehavior<RectTransform, Vector3> {
    Vector3 TargetValue() const override { return AnchoredPosition3D(*targetComponent); }
    void SetTargetValue(Vector3 value) override { SetAnchoredPosition3D(*targetComponent, value); }
};

class ColorTweenBehavior final : public TweenBehavior<Graphic, Color> {
    Color TargetValue() const override { return targetComponent->color; }
    void SetTargetValue(Color value) override { targetComponent->color = value; }
};

class FadeTweenBehavior final : public TweenBehavior<CanvasGroup, float> {
    float TargetValue() const override { return targetComponent->alpha; }
    void SetTargetValue(float value) override { targetComponent->alpha = value; }
};

class RotateTweenBehavior final : public TweenBehavior<Transform, Vector3> {
    Vector3 TargetValue() const override { return targetComponent->EulerAngles(); }
    void SetTargetValue(Vector3 value) override { targetComponent->SetEulerAngles(value); }
};

class ScaleTweenBehavior final : public TweenBehavior<Transform, Vector3> {
    Vector3 TargetValue() const override { return targetComponent->LocalScale(); }
    void SetTargetValue(Vector3 value) override { targetComponent->SetLocalScale(value); }
};

} // namespace Corvane
