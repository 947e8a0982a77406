#pragma once

#include "framework/tween/tween_case.h"
#include "platform/core/animation_curve.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"

namespace Corvane {

/// A side button of the main menu that slides along x between its place and a place outside the screen.
///
/// Invariant: a call for the place that a running slide goes to is ignored, so the button slides there once;
/// a call for the other place turns it round from where it stands, so a quick hide and show never leaves it
/// stranded outside the screen.
class UIMainMenuButton {
public:
    Ref<RectTransform> rect;
    Ref<Platform::Button> button;
    /// In from the edge with a little overshoot, and out with a little wind-up.
    AnimationCurve showStoreAdButtonsCurve = AnimationCurve::Smooth({{0, 0}, {0.7f, 1.08f}, {1, 1}});
    AnimationCurve hideStoreAdButtonsCurve = AnimationCurve::Smooth({{0, 0}, {0.3f, -0.08f}, {1, 1}});
    float showHideDuration = 0.35f;

    Platform::Button* Button() const { return button.Get(); }

    /// Remembers the button's present x as its place, and `rectXPosBehindOfTheScreen` as where it hides.
    void Init(float rectXPosBehindOfTheScreen);
    void Show(bool immediately);
    void Hide(bool immediately);

private:
    void SlideTo(float to, const AnimationCurve& curve, bool immediately);
    void PlaceAt(float x);

    float savedRectPosX = 0;
    /// Where the running slide goes.
    float slideTarget = 0;
    float rectXPosBehindOfTheScreen = 0;
    TweenHandle showHideCase;
};

/// A main menu button that grows in from nothing and shrinks away.
///
/// Invariant: as for the slide, a call for the scale that a running tween goes to is ignored, and one for the
/// other turns it round.
class ZoomUIMainMenuButton {
public:
    Ref<RectTransform> rect;
    Ref<Platform::Button> button;
    AnimationCurve showButtonCurve = AnimationCurve::Smooth({{0, 0}, {0.7f, 1.1f}, {1, 1}});
    AnimationCurve hideButtonCurve = AnimationCurve::Smooth({{0, 0}, {0.3f, -0.1f}, {1, 1}});
    float showHideDuration = 0.4f;

    Platform::Button* Button() const { return button.Get(); }

    /// Remembers the present scale as the shown one and hides the button at once.
    void Init();
    void Show(bool immediately);
    void Hide(bool immediately);

private:
    void ZoomTo(Vector3 to, const AnimationCurve& curve, bool immediately);

    Vector3 originalScale{1};
    Vector3 zoomTarget{0};
    TweenHandle showHideCase;
};

} // namespace Corvane
