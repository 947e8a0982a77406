#pragma once

#include "framework/tween/tween.h"
#include "platform/scene/transform.h"

namespace Corvane {

/// The axis that `DOLookAt2D` turns about.
enum class LookAtType { Up, Right, Forward };

/// Tweens of a component's transform; pass a reference, a pointer or a `Ref`. Each starts at once, from the
/// value of this moment even when it is delayed, and ends silently if the object is destroyed:
///
///     moveCase = DOMove(this, seat, 0.3f)->SetEasing(Ease::Type::BackOut)->OnComplete([this] { Sit(); });
inline namespace TransformTweenCases {

TweenHandle DOMove(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);

/// Heads for wherever `destination` is at each moment, or was last.
TweenHandle DOMove(Ref<Component> target, Ref<Transform> destination, const TweenTiming& timing);

/// The forms with an axis leave the other axes to whoever else moves them.
TweenHandle DOMoveX(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOMoveY(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOMoveZ(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOMoveXZ(Ref<Component> target, float x, float z, const TweenTiming& timing);

TweenHandle DOLocalMove(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);
TweenHandle DOLocalMoveX(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOLocalMoveY(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOLocalMoveZ(Ref<Component> target, float resultValue, const TweenTiming& timing);

TweenHandle DOScale(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);
TweenHandle DOScale(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOScaleX(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOScaleY(Ref<Component> target, float resultValue, const TweenTiming& timing);
TweenHandle DOScaleZ(Ref<Component> target, float resultValue, const TweenTiming& timing);

/// Euler angles are blended as a vector, from the present ones in 0..360.
TweenHandle DORotate(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);
TweenHandle DORotate(Ref<Component> target, Quaternion resultValue, const TweenTiming& timing);

/// The form with angles also ends when the object is deactivated.
TweenHandle DOLocalRotate(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing);
TweenHandle DOLocalRotate(Ref<Component> target, Quaternion resultValue, const TweenTiming& timing);

/// Spins by `rotationVector` degrees per second of game time.
TweenHandle DORotateConstant(Ref<Component> target, Vector3 rotationVector, const TweenTiming& timing);
TweenHandle DOLookAt(Ref<Component> target, Vector3 point, const TweenTiming& timing);

/// Turns about one world axis until the object faces the point: with its Z, or with its X when about Z.
TweenHandle DOLookAt2D(Ref<Component> target, Vector3 point, LookAtType axis, const TweenTiming& timing);

/// Scales to `firstScale`, then on to `secondScale`.
TweenHandle DOPushScale(Ref<Component> target, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                        Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0,
                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);
TweenHandle DOPushScale(Ref<Component> target, float firstScale, float secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                        Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0,
                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);

/// Scales from `minValue` to `maxValue` and back, once.
TweenHandle DOPingPongScale(Ref<Component> target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay = 0,
                            bool unscaledTime = false);

/// Trembles ever harder, up to `magnitude`, then returns to where it was.
TweenHandle DOShake(Ref<Component> target, float magnitude, const TweenTiming& timing);

TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1,
                         const TweenTiming& timing);
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1,
                         Vector3 controlPoint2, const TweenTiming& timing);

/// The offsets bend the path at its middle: upward, to its right and along it.
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, float upOffset, float rightOffset,
                         float forwardOffset, const TweenTiming& timing);
TweenHandle DOBezierFollow(Ref<Component> target, Ref<Transform> destination, float upOffset,
                           float rightOffset, float forwardOffset, const TweenTiming& timing);

/// Chases `destination` at `speed` until it is within `minimumDistance`.
TweenHandle DoFollow(Ref<Component> target, Ref<Transform> destination, float speed, float minimumDistance,
                     float delay = 0, bool unscaledTime = false,
                     UpdateMethod updateMethod = UpdateMethod::Frame);

} // namespace TransformTweenCases
} // namespace Corvane
