#pragma once

// The tweens of values. Each reads its starting value when it first moves, not when it is made, so the
// steps of a sequence follow on from one another:
//
//     Tweening::NewSequence()
//         ->Append(Tweening::Scale(icon, 1.2f, 0.2f)->SetEase(Tweening::Ease::OutBack))
//         ->Join(Tweening::Fade(label, 0, 0.2f))
//         ->SetTarget(this)
//         ->OnComplete([this] { Close(); });

#include "platform/core/math.h"
#include "platform/tweening/timeline.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphic.h"

namespace Platform::Tweening {

template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> read, std::function<void(V)> write, V endValue, float seconds)
        : read(std::move(read)), write(std::move(write)), endValue(endValue) {
        duration = std::max(seconds, 0.0f);
    }

private:
    void Show(double position) override {
        if (!startValue) startValue = read();
        if (position >= duration) return write(endValue);
        if (position <= 0) return write(*startValue);
        write(LerpUnclamped(*startValue, endValue, Eased(float(position / duration))));
    }

    std::function<V()> read;
    std::function<void(V)> write;
    std::optional<V> startValue;
    V endValue;
};

/// Tweens any value of `target`, which `read` and `write` may therefore use freely.
template <class V>
Handle To(const Referable& target, std::type_identity_t<std::function<V()>> read,
          std::type_identity_t<std::function<void(V)>> write, V endValue, float seconds) {
    const auto tween = std::make_shared<ValueTween<V>>(std::move(read), std::move(write), endValue, seconds);
    return Scheduler::Play(tween)->SetTarget(&target);
}

Handle Move(Ref<Transform> target, Vector3 position, float seconds);
Handle LocalMove(Ref<Transform> target, Vector3 position, float seconds);
Handle Scale(Ref<Transform> target, Vector3 scale, float seconds);
Handle Scale(Ref<Transform> target, float scale, float seconds);
Handle ScaleY(Ref<Transform> target, float scale, float seconds);

/// Each angle turns the short way round.
Handle LocalRotate(Ref<Transform> target, Vector3 degrees, float seconds);

Handle AnchoredMove(Ref<RectTransform> target, Vector2 position, float seconds);
Handle AnchoredMoveY(Ref<RectTransform> target, float y, float seconds);
Handle Tint(Ref<Graphic> target, Color color, float seconds);
Handle Fade(Ref<Graphic> target, float alpha, float seconds);
Handle Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Handle Value(Ref<Slider> target, float value, float seconds);

} // namespace Platform::Tweening
