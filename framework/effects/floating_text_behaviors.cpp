/*
 * Animates pooled text labels that drift, settle after a hit, rise and fade, or follow an object.
 * Their `Activate` methods reset what the last outing changed and start tweens through `Track`,
 * which records them so that disabling the label kills them. The drifting, hit and upgrade labels
 * deactivate themselves when their sequence ends, while the following label has no such step and
 * stays until something else hides it.
 */
#include "framework/effects/floating_text_behaviors.h"

#include "framework/tween/ui_tween_cases.h"
#include "platform/core/random.h"

namespace Corvane {
namespace {

/// A hit label leans back to face a camera that looks down on it, and lands turned to one side.
constexpr float HIT_PITCH = 70;
constexpr float HIT_TILT = 18;

void Write(Text& label, const std::string& text, Color color) {
    label.SetText(text);
    label.color = color;
}

} // namespace

void FloatingTextBaseBehavior::Activate(const std::string& text, Color color) {
    Write(*textRef, text, color);
}

TweenHandle FloatingTextBaseBehavior::Track(TweenHandle tweenCase) {
    if (tweenCase) tweens.push_back(tweenCase->SetOwner(this));
    return tweenCase;
}

void FloatingTextBaseBehavior::KillTweens() {
    KillActive(tweens);
    tweens.clear();
}

void FloatingTextBaseBehavior::GrowIn(Transform& target, Vector3 scale, float time,
                                      const AnimationCurve& curve) {
    // A reused label still has its old size, so growth restarts from zero. With the default curve
    // it swells to 1.15 times `scale` at 70% of the time, then ends at `scale`.
    target.SetLocalScale(0);
    Track(DOScale(target, scale, time))->SetCurveEasing(curve);
}

void FloatingTextBehavior::Activate(const std::string& text, Color color) {
    Write(*textRef, text, color);
    GrowIn(GetTransform(), defaultScale, scaleTime, scaleAnimationCurve);
    moveTween =
        Track(DOMove(this, GetTransform().Position() + offset, time))->SetEasing(easing)->OnComplete([this] {
            // The callback runs while the label is still active. It also stays set for later
            // outings until it is replaced.
            if (onAnimationCompleted) onAnimationCompleted();
            SetActive(false);
        });
}

void FloatingTextBehavior::AddOnTimeReached(float fraction, SimpleCallback callback) {
    // Without a drift under way the callback is dropped, so call this after `Activate`.
    if (ExistsAndActive(moveTween)) moveTween->OnTimeReached(fraction, std::move(callback));
}

void FloatingTextHitBehavior::Activate(const std::string& text, Color color) {
    Write(*floatingText, text, color);
    // Starts from the scale stored at creation, so repeated outings do not compound the
    // enlargement.
    GetTransform().SetLocalScale(defaultScale * startScale);
    GetTransform().SetLocalEulerAngles({HIT_PITCH, 0, Random().Value() >= 0.5f ? HIT_TILT : -HIT_TILT});
    // With the default values the label holds for 0.1 seconds, turns for 0.3 and waits 0.3 more,
    // so it hides after about 0.7.
    Track(Tween::DelayedCall(delay, [this] { Settle(); }));
}

void FloatingTextHitBehavior::Settle() {
    Track(DOLocalRotate(this, Euler(HIT_PITCH, 0, 0), time))->SetEasing(easing)->OnComplete([this] {
        Track(Tween::DelayedCall(disableDelay, [this] { SetActive(false); }));
    });
    Track(DOScale(this, defaultScale, scaleTime))->SetEasing(scaleEasing);
}

void FloatingTextUpgradesBehavior::SetIconAndColor(const Sprite* icon, Color color) {
    iconImage->sprite = icon;
    iconImage->color = color;
    floatingText->color = color;
}

void FloatingTextUpgradesBehavior::Activate(const std::string& text, Color color) {
    // Forgets the last outing's target, or `EachLateFrame` would pull the reused label back to it.
    targetTransform = nullptr;
    Write(*floatingText, text, color);
    GrowIn(*containerTransform, Vector3(1), scaleTime, scaleAnimationCurve);

    containerCanvasGroup->alpha = 1;
    // The end of the move hides the label, so a `fadeTime` longer than `time` is cut short.
    Track(DOFade(containerCanvasGroup, 0, fadeTime))->SetEasing(fadeEasing);

    // Only the container moves, in local space, so the rise adds to the position that following a
    // target gives the root.
    containerTransform->SetLocalPosition({});
    Track(DOLocalMove(containerTransform, offset, time))->SetEasing(easing)->OnComplete([this] {
        SetActive(false);
        GetTransform().SetParent(nullptr);
    });
}

void FloatingTextUpgradesBehavior::FixToTarget(Ref<Transform> target, Vector3 worldOffset) {
    targetTransform = target;
    targetOffset = worldOffset;
}

void FloatingTextUpgradesBehavior::EachLateFrame() {
    if (targetTransform) GetTransform().SetPosition(targetTransform->Position() + targetOffset);
}

void FollowingTextBehavior::Activate(Ref<Transform> target, Vector3 worldOffset) {
    followTransform = target;
    followOffset = worldOffset;
    GrowIn(GetTransform(), defaultScale, scaleTime, scaleAnimationCurve);
}

void FollowingTextBehavior::EachFrame() {
    if (followTransform) GetTransform().SetPosition(followTransform->Position() + followOffset);
}

} // namespace Corvane
