/*
 * Starts the tweens that move, resize, fade and recolour UI components. The factories read the
 * target's current value, pair it with a result and a setter, and pass them to `TweenValue` or
 * `TweenField`, or to `TweenProcedure` where the motion is no plain blend. The start value is
 * therefore fixed at the call, even if a delay follows. The snapping functions at the end turn a
 * scroll target into an anchored position and go through `DOAnchoredPosition`.
 */
#include "framework/tween/ui_tween_cases.h"

#include "framework/tween/tween_case_function.h"
#include "framework/utilities/rect_extensions.h"
#include "platform/core/random.h"
#include "platform/text/text.h"
#include "platform/ui/layout/layout.h"

namespace Corvane {
namespace {

// The case is bound to the rect found here and not to the component passed in, so it is the end of
// the rect that ends the tween. The target is dereferenced at once and must not be null.
RectTransform& RectOf(const Ref<Component>& target) {
    return RectTransform::Of(target->Object());
}

} // namespace

inline namespace RectTransformTweenCases {

TweenHandle DOAnchoredPosition(Ref<Component> target, Vector2 resultValue, const TweenTiming& timing) {
    RectTransform& rect = RectOf(target);
    return TweenValue(rect, rect.AnchoredPosition(), resultValue, &RectTransform::SetAnchoredPosition,
                      timing);
}

TweenHandle DOAnchoredPosition(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    RectTransform& rect = RectOf(target);
    return TweenValue(rect, AnchoredPosition3D(rect), resultValue, SetAnchoredPosition3D, timing);
}

TweenHandle DOAnchoredPositionWithVerticalOffset(Ref<Component> target, Vector2 resultValue,
                                                 AnimationCurve verticalOffset, const TweenTiming& timing) {
    RectTransform& rect = RectOf(target);
    const Vector2 start = rect.AnchoredPosition();
    // Captures by value, as the case outlives this call. The curve scales the result's y by the
    // raw state, while the blend uses the eased one: going from y 0 to 100 with linear easing, a
    // curve value of 1.5 at state 0.5 gives an end of 150 and a y of 75.
    const auto move = [=](RectTransform& moved, TweenCase& tween, float) {
        const Vector2 end{resultValue.x, resultValue.y * verticalOffset.Evaluate(tween.State())};
        moved.SetAnchoredPosition(LerpUnclamped(start, end, tween.EasedState()));
    };
    // Writes the plain result, so a curve that does not end at 1 makes the rect jump here.
    const auto finish = [resultValue](RectTransform& moved) { moved.SetAnchoredPosition(resultValue); };
    return TweenProcedure(rect, move, finish, timing);
}

TweenHandle DOAnchoredPositionShake(Ref<Component> target, float magnitude, const TweenTiming& timing) {
    RectTransform& rect = RectOf(target);
    const Vector2 start = rect.AnchoredPosition();
    // The offset is taken from the stored start, so the shakes do not add up. It widens with the
    // eased state: with magnitude 10 and linear easing, the reach at state 0.25 is 2.5. A shake
    // started during another takes the displaced position as its resting place.
    const auto shake = [start, magnitude](RectTransform& shaken, TweenCase& tween, float) {
        shaken.SetAnchoredPosition(start + Random().InsideUnitCircle() * magnitude * tween.EasedState());
    };
    const auto finish = [start](RectTransform& shaken) { shaken.SetAnchoredPosition(start); };
    return TweenProcedure(rect, shake, finish, timing);
}

TweenHandle DOSize(Ref<Component> target, Vector2 resultValue, const TweenTiming& timing) {
    RectTransform& rect = RectOf(target);
    return TweenValue(rect, rect.SizeDelta(), resultValue, &RectTransform::SetSizeDelta, timing);
}

TweenHandle DOSizeScale(Ref<Component> target, float factor, const TweenTiming& timing) {
    // The factor applies to the size at the call, so a second call during the first tween scales a
    // size that is still changing.
    return DOSize(target, RectOf(target).SizeDelta() * factor, timing);
}

} // namespace RectTransformTweenCases

TweenHandle UITweenCases::DOFade(Ref<CanvasGroup> target, float resultValue, const TweenTiming& timing) {
    return TweenField(*target, &CanvasGroup::alpha, resultValue, timing);
}

TweenHandle UITweenCases::DOPreferredHeight(Ref<LayoutElement> target, float resultValue,
                                            const TweenTiming& timing) {
    const auto write = [](LayoutElement& element, float height) { element.preferredHeight = height; };
    // The height is optional, and one that is not set grows from 0.
    return TweenValue(*target, target->preferredHeight.value_or(0), resultValue, write, timing);
}

TweenHandle GraphicTweenCases::DOColor(Ref<Graphic> target, Color resultValue, const TweenTiming& timing) {
    return TweenField(*target, &Graphic::color, resultValue, timing);
}

TweenHandle GraphicTweenCases::DOFade(Ref<Graphic> target, float resultValue, const TweenTiming& timing) {
    // Writes alpha alone, so changes made to the other channels meanwhile are kept.
    const auto write = [](Graphic& graphic, float alpha) { graphic.color.a = alpha; };
    return TweenValue(*target, target->color.a, resultValue, write, timing);
}

TweenHandle ImageTweenCases::DOFillAmount(Ref<Image> target, float resultValue, const TweenTiming& timing) {
    return TweenField(*target, &Image::fillAmount, resultValue, timing);
}

TweenHandle TextTweenCases::DOFontSize(Ref<Text> target, int resultValue, const TweenTiming& timing) {
    // Only the written size is cut to a whole number. The case blends its own float values, so
    // nothing is lost from step to step: from 20 to 24, state 0.6 gives 22.4 and writes 22.
    const auto write = [](Text& text, float size) { text.fontSize = std::trunc(size); };
    return TweenValue(*target, target->fontSize, float(resultValue), write, timing);
}

inline namespace TweenExtensions {

TweenHandle SnapToTarget(ScrollRect& scrollRect, Vector3 target, float duration, float offsetX,
                         float offsetY) {
    scrollRect.StopMovement();
    // The position is worked out once, so content that changes its layout during the tween is not
    // followed. The bare duration means no delay, scaled time and the frame list.
    return DOAnchoredPosition(scrollRect.content, SnapPosition(scrollRect, target, {offsetX, offsetY}),
                              duration);
}

TweenHandle DoSnapTargetTop(ScrollRect& scrollRect, const RectTransform& target, float duration,
                            float offsetX, float offsetY) {
    return SnapToTarget(scrollRect, target.Position(), duration, offsetX, offsetY);
}

TweenHandle DoSnapTargetBottom(ScrollRect& scrollRect, const RectTransform& target, float duration,
                               float offsetX, float offsetY) {
    // Snapping to the bottom is snapping to the top with a further vertical offset, added to the
    // caller's own.
    return DoSnapTargetTop(scrollRect, target, duration, offsetX,
                           offsetY + BottomSnapOffset(scrollRect, target));
}

} // namespace TweenExtensions
} // namespace Corvane
