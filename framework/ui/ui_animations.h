#pragma once

// The standard ways for part of a page to come and go. Each call replaces the one still running, whose
// callback is then dropped. Without a target they log an error and call back at once, so no flow stalls.

#include "framework/common.h"
#include "framework/tween/tween_case.h"
#include "platform/ui/canvas.h"

namespace Corvane {

/// Fades an object and what is below it, in real time.
class UIFadeAnimation {
public:
    static constexpr float DEFAULT_DURATION = 0.4f;

    UIFadeAnimation() = default;

    /// Both add a canvas group to the object if it has none.
    explicit UIFadeAnimation(Ref<GameObject> object);
    explicit UIFadeAnimation(Ref<Component> component);

    void Show(float duration = DEFAULT_DURATION, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float duration = DEFAULT_DURATION, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});

private:
    void FadeTo(float alpha, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    Ref<CanvasGroup> fadeCanvasGroup;
    TweenHandle fadeTweenCase;
};

/// Pops an object in and out through a size a little over its own, in game time.
class UIScaleAnimation {
public:
    static constexpr float DEFAULT_SCALE_MULTIPLIER = 1.1f;
    static constexpr float DEFAULT_DURATION = 0.5f;

    UIScaleAnimation() = default;
    explicit UIScaleAnimation(Ref<GameObject> object);
    explicit UIScaleAnimation(Ref<Component> component);

    Platform::Transform* Transform() const { return transform; }

    void Show(float scaleMultiplier = DEFAULT_SCALE_MULTIPLIER, float duration = DEFAULT_DURATION,
              float delay = 0, bool immediately = false, SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier = DEFAULT_SCALE_MULTIPLIER, float duration = DEFAULT_DURATION,
              float delay = 0, bool immediately = false, SimpleCallback onCompleted = {});

private:
    void Play(bool isShowing, float peak, float duration, float delay, bool immediately,
              SimpleCallback onCompleted);

    Ref<Platform::Transform> transform;
    TweenHandle scaleTweenCase;
};

} // namespace Corvane
