/*
 * Show and Hide of both animations forward to one private method, which cancels the running tween
 * and then logs a missing target, jumps to the end value or starts a new tween. Only the last case
 * returns early, leaving the callback to the tween; the other two fall through to the call at the
 * bottom, so there the callback runs before the method returns.
 */
#include "framework/ui/ui_animations.h"

#include "framework/tween/ui_tween_cases.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

/// The share of a pop that is spent between nothing and the peak.
constexpr float LONG_LEG = 0.64f;

void LogMissing(std::string_view what) {
    Log::Error("{} value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
               "constructor.",
               what);
}

// Passes a null component on as a null object, so the constructors leave the target unset instead
// of reaching through it.
Ref<GameObject> ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

} // namespace

UIFadeAnimation::UIFadeAnimation(Ref<GameObject> object)
    : fadeCanvasGroup(object ? &object->GetOrAddComponent<CanvasGroup>() : nullptr) {}

UIFadeAnimation::UIFadeAnimation(Ref<Component> component) : UIFadeAnimation(ObjectOf(component)) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(1, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(0, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::FadeTo(float alpha, float duration, float delay, bool immediately,
                             SimpleCallback onCompleted) {
    // Needed for an immediate change too, or the old tween would go on overwriting the alpha set
    // below.
    KillActive(fadeTweenCase);
    if (!fadeCanvasGroup) {
        LogMissing("CanvasGroup");
    } else if (immediately) {
        fadeCanvasGroup->alpha = alpha;
    } else {
        // A fade starts from the opposite end whatever the alpha was: 0 for a show, 1 for a hide.
        fadeCanvasGroup->alpha = 1 - alpha;
        fadeTweenCase = DOFade(fadeCanvasGroup, alpha, {duration, delay, true});
        fadeTweenCase->OnComplete(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

UIScaleAnimation::UIScaleAnimation(Ref<GameObject> object)
    : transform(object ? &object->GetTransform() : nullptr) {}

UIScaleAnimation::UIScaleAnimation(Ref<Component> component) : UIScaleAnimation(ObjectOf(component)) {}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Play(true, scaleMultiplier, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Play(false, scaleMultiplier, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Play(bool isShowing, float peak, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    KillActive(scaleTweenCase);
    const float endScale = isShowing ? 1 : 0;
    if (!transform) {
        LogMissing("Transform");
    } else if (immediately) {
        transform->SetLocalScale(endScale);
    } else {
        // Only a show resets the scale; a hide starts from the size the object has.
        if (isShowing) transform->SetLocalScale(0);
        // The long leg is the one next to zero. Of 0.5 seconds, a show spends 0.32 growing to the
        // peak and 0.18 settling at 1; a hide spends 0.18 reaching the peak and 0.32 shrinking
        // away.
        const float toPeak = duration * (isShowing ? LONG_LEG : 1 - LONG_LEG);
        scaleTweenCase = DOPushScale(transform, peak, endScale, toPeak, duration - toPeak,
                                     Ease::Type::CubicOut, Ease::Type::CubicIn, delay);
        scaleTweenCase->OnComplete(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

} // namespace Corvane
