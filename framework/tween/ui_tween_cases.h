#pragma once

// Tweens of what stands on a canvas. See "transform_tween_cases.h" for the rules.

#include "framework/tween/transform_tween_cases.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Platform {
class ScrollRect;
class Text;
} // namespace Platform

namespace Corvane {

/// The target is a rectangle, a graphic or any other component of an object that has a rectangle.
inline namespace RectTransformTweenCases {

TweenHandle DOAnchoredPosition(Ref<Component> target, Vector2 resultValue, const TweenTiming& timing);

/// Z is the local position's.
TweenHandle DOAnchoredPosition(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);

/// On the way, the result's Y is multiplied by `verticalOffset` at the tween's state.
TweenHandle DOAnchoredPositionWithVerticalOffset(Ref<Component> target, Vector2 resultValue,
                                                 AnimationCurve verticalOffset, const TweenTiming& timing);

/// Trembles ever harder, up to `magnitude`, then returns to where it was.
TweenHandle DOAnchoredPositionShake(Ref<Component> target, float magnitude, const TweenTiming& timing);

/// Both change the size delta: to a value, or by a factor.
TweenHandle DOSize(Ref<Component> target, Vector2 resultValue, const TweenTiming& timing);
TweenHandle DOSizeScale(Ref<Component> target, float factor, const TweenTiming& timing);

} // namespace RectTransformTweenCases

inline namespace UITweenCases {

TweenHandle DOFade(Ref<CanvasGroup> target, float resultValue, const TweenTiming& timing);
TweenHandle DOPreferredHeight(Ref<LayoutElement> target, float resultValue, const TweenTiming& timing);

} // namespace UITweenCases

/// These serve images and texts alike.
inline namespace GraphicTweenCases {

TweenHandle DOColor(Ref<Graphic> target, Color resultValue, const TweenTiming& timing);

/// Changes the alpha only, so others may change the colour meanwhile.
TweenHandle DOFade(Ref<Graphic> target, float resultValue, const TweenTiming& timing);

} // namespace GraphicTweenCases

inline namespace ImageTweenCases {

TweenHandle DOFillAmount(Ref<Image> target, float resultValue, const TweenTiming& timing);

} // namespace ImageTweenCases

inline namespace TextTweenCases {

/// Passes through whole sizes only.
TweenHandle DOFontSize(Ref<Text> target, int resultValue, const TweenTiming& timing);

} // namespace TextTweenCases

/// The gliding forms of the scroll operations in "framework/utilities/rect_extensions.h".
inline namespace TweenExtensions {

TweenHandle SnapToTarget(ScrollRect& scrollRect, Vector3 target, float duration, float offsetX,
                         float offsetY);
TweenHandle DoSnapTargetTop(ScrollRect& scrollRect, const RectTransform& target, float duration,
                            float offsetX = 0, float offsetY = 0);
TweenHandle DoSnapTargetBottom(ScrollRect& scrollRect, const RectTransform& target, float duration,
                               float offsetX = 0, float offsetY = 0);

} // namespace TweenExtensions
} // namespace Corvane
