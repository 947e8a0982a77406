/*
 * Turns calls on a component into tweens that write to its transform. Plain blends pass a start
 * value and a write function to TweenValue, either for a whole property or for one axis. Curves
 * and moving destinations go through TweenPath, which blends a fraction from 0 to 1 and maps it to
 * a world position. Motions that work out their own steps go to TweenProcedure, with an optional
 * finish that settles the end state. The lambdas hold their data by value, so tweens on one
 * transform share only that transform, and when two write the same property the later write
 * stands.
 */
#include "framework/tween/transform_tween_cases.h"

#include "framework/tween/bezier.h"
#include "framework/tween/tween_case_function.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace Corvane {
namespace {

// Unscoped so that a value converts to an index: `vector[axis]` needs X, Y and Z to be 0, 1 and 2.
enum Coordinate { X, Y, Z };

// Pairs a getter with its setter as member pointers, so that one function can tween position,
// scale or rotation, in world or local space.
template <class V>
struct Property {
    V (Transform::*read)() const;
    void (Transform::*write)(V);
};

constexpr Property<Vector3> POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vector3> LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vector3> SCALE{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Vector3> ANGLES{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property<Quaternion> ROTATION{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quaternion> LOCAL_ROTATION{&Transform::LocalRotation, &Transform::SetLocalRotation};

template <class V>
TweenHandle TweenProperty(Component& target, const Property<V>& property, V result,
                          const TweenTiming& timing) {
    Transform& transform = target.GetTransform();
    // The getter runs once, here, which fixes the start of the blend at the call. Changes made to
    // the property elsewhere while the tween runs are overwritten by its next write.
    return TweenValue(transform, (transform.*property.read)(), result, property.write, timing);
}

// Blends one float and leaves the rest of the vector alone. With a position of (1, 5, 2) and Y now
// blended to 7, the write gives (1, 7, 2).
TweenHandle TweenAxis(Component& target, const Property<Vector3>& property, Coordinate axis, float result,
                      const TweenTiming& timing) {
    const auto write = [property, axis](Transform& transform, float value) {
        // Read anew in each write. A vector captured at the start would put back old values on the
        // other two axes and undo tweens that run on them.
        Vector3 vector = (transform.*property.read)();
        vector[axis] = value;
        (transform.*property.write)(vector);
    };
    Transform& transform = target.GetTransform();
    return TweenValue(transform, (transform.*property.read)()[axis], result, write, timing);
}

/// Moves along `path`, which gives the world position for an eased fraction.
template <class Path>
TweenHandle TweenPath(Component& target, Path path, const TweenTiming& timing) {
    // `mutable` lets a path with state, such as one holding a TrackedPosition, update its own
    // copy. `path` must also arrive by value: captured from a const reference it would be const,
    // and a mutable path could not be called.
    const auto write = [path](Transform& transform, float t) mutable { transform.SetPosition(path(t)); };
    return TweenValue(target.GetTransform(), 0.0f, 1.0f, write, timing);
}

// Shared by the two look-at tweens, which differ in how they find `result` and in what `finish`
// does.
TweenHandle TurnTo(Transform& transform, Quaternion result, ProceduralTweenCase<Transform>::Finish finish,
                   const TweenTiming& timing) {
    // `start` is captured when this lambda is made, not at the first turn, so a delayed tween
    // still blends from the rotation at the call.
    const auto turn = [start = transform.Rotation(), result](Transform& turned, TweenCase& tween, float) {
        turned.SetRotation(Slerp(start, result, tween.EasedState()));
    };
    return TweenProcedure(transform, turn, std::move(finish), timing);
}

/// Where a transform is, or where it last was once it is gone.
class TrackedPosition {
public:
    // The initialisers use the parameter, which must be a live transform. `last` is filled at
    // once, so Read has an answer even if the transform is destroyed before the first read.
    explicit TrackedPosition(Transform& transform) : transform(transform), last(transform.Position()) {}

    // Refreshes `last` while the transform exists and returns the stored value afterwards. That
    // value dates from the latest Read, not from the moment of destruction.
    Vector3 Read() { return last = transform ? transform->Position() : last; }

private:
    Ref<Transform> transform;
    Vector3 last;
};

// Gives a control point beside the middle of the line. Up is the world's, while right and forward
// follow the path. From (0, 0, 0) to (0, 0, 10) with offsets up 2, right 3 and forward 1, with Z
// as forward and X as right, it gives (3, 2, 6). The curve itself is only pulled toward this
// point: halfway, at t = 0.5, it passes (1.5, 1, 5.5), half of each offset.
Vector3 BentMiddle(Vector3 from, Vector3 to, float upOffset, float rightOffset, float forwardOffset) {
    const Vector3 path = to - from;
    const Vector3 right = FromToRotation(Axis::FORWARD, path) * Axis::RIGHT;
    return from + path / 2.0f + Axis::UP * upOffset + right * rightOffset + Normalized(path) * forwardOffset;
}

// Blends local Euler angles as a plain vector. It is a class of its own, not a TweenProperty call,
// because it has to override Validate.
class LocalRotateAngle final : public TweenCaseFunction<Transform, Vector3> {
public:
    LocalRotateAngle(Transform& transform, Vector3 result)
        : TweenCaseFunction(transform, transform.LocalEulerAngles(), result,
                            &Transform::SetLocalEulerAngles) {}

    // The order matters: `&&` stops before ActiveSelf would be called through an empty
    // `parentObject`.
    bool Validate() override { return parentObject && parentObject->ActiveSelf(); }
};

} // namespace

inline namespace TransformTweenCases {

// `target` is dereferenced during the call, here and in the functions below, so it must refer to a
// live component at that time, even for a delayed tween.
TweenHandle DOMove(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, POSITION, resultValue, timing);
}

TweenHandle DOMoveX(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, POSITION, X, resultValue, timing);
}

// Can run beside DOMoveX with another duration or easing, for example to make an arc, since both
// writes keep the axes they do not own.
TweenHandle DOMoveY(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, POSITION, Y, resultValue, timing);
}

TweenHandle DOMoveZ(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, POSITION, Z, resultValue, timing);
}

// The start stays fixed while the end is read again in each step. A destination that jumps
// therefore moves the object too: at fraction 0.5 from x = 0, an end that goes from 10 to 20 takes
// it from 5 to 10.
TweenHandle DOMove(Ref<Component> target, Ref<Transform> destination, const TweenTiming& timing) {
    const auto path = [start = target->GetTransform().Position(), end = TrackedPosition(*destination)](
                          float t) mutable { return LerpUnclamped(start, end.Read(), t); };
    return TweenPath(*target, path, timing);
}

TweenHandle DOMoveXZ(Ref<Component> target, float x, float z, const TweenTiming& timing) {
    const auto write = [](Transform& moved, Vector2 xz) {
        // The Vector2 carries world X and Z, so `xz.y` is the Z coordinate. Height comes from the
        // transform at this moment, which lets a jump or a DOMoveY go on at the same time.
        moved.SetPosition({xz.x, moved.Position().y, xz.y});
    };
    Transform& transform = target->GetTransform();
    const Vector3 start = transform.Position();
    return TweenValue(transform, Vector2(start.x, start.z), Vector2(x, z), write, timing);
}

// The blend runs in the parent's space, so the object is carried along if the parent moves
// meanwhile.
TweenHandle DOLocalMove(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, LOCAL_POSITION, resultValue, timing);
}

TweenHandle DOLocalMoveX(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, LOCAL_POSITION, X, resultValue, timing);
}

TweenHandle DOLocalMoveY(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, LOCAL_POSITION, Y, resultValue, timing);
}

TweenHandle DOLocalMoveZ(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, LOCAL_POSITION, Z, resultValue, timing);
}

TweenHandle DOScale(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, SCALE, resultValue, timing);
}

TweenHandle DOScaleX(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, SCALE, X, resultValue, timing);
}

TweenHandle DOScaleY(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, SCALE, Y, resultValue, timing);
}

TweenHandle DOScaleZ(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return TweenAxis(*target, SCALE, Z, resultValue, timing);
}

// The single number becomes the goal for all three axes. From (1, 2, 1) to 3, X and Z grow by 2
// and Y by 1, so proportions change on the way.
TweenHandle DOScale(Ref<Component> target, float resultValue, const TweenTiming& timing) {
    return DOScale(target, Vector3(resultValue), timing);
}

// The angles are blended as numbers, with no search for the shorter way. From Y = 350, a result of
// 10 turns back through 180, while 370 goes forward by 20 degrees.
TweenHandle DORotate(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, ANGLES, resultValue, timing);
}

TweenHandle DORotate(Ref<Component> target, Quaternion resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, ROTATION, resultValue, timing);
}

TweenHandle DOLocalRotate(Ref<Component> target, Vector3 resultValue, const TweenTiming& timing) {
    return std::make_shared<LocalRotateAngle>(target->GetTransform(), resultValue)->Start(timing);
}

TweenHandle DOLocalRotate(Ref<Component> target, Quaternion resultValue, const TweenTiming& timing) {
    return TweenProperty(*target, LOCAL_ROTATION, resultValue, timing);
}

TweenHandle DORotateConstant(Ref<Component> target, Vector3 rotationVector, const TweenTiming& timing) {
    const auto spin = [rotationVector](Transform& transform, TweenCase&, float) {
        // The step comes from the clock, not from the tween's own delta, so an unscaled timing
        // changes how long the spin lasts but not its speed. At 90 degrees per second, a step of
        // 0.02 seconds turns by 1.8 degrees.
        transform.Rotate(rotationVector * Time::DeltaTime());
    };
    // No finish is given because there is no goal: the object keeps the angle it has reached.
    return TweenProcedure(target->GetTransform(), spin, nullptr, timing);
}

TweenHandle DOLookAt(Ref<Component> target, Vector3 point, const TweenTiming& timing) {
    Transform& transform = target->GetTransform();
    // Aims afresh from where the object is by then. The rotation passed to TurnTo comes from the
    // position at the call and would miss the point if the object had moved during the turn.
    const auto finish = [point](Transform& turned) { turned.LookAt(point); };
    return TurnTo(transform, LookRotation(point - transform.Position()), finish, timing);
}

TweenHandle DOLookAt2D(Ref<Component> target, Vector3 point, LookAtType axis, const TweenTiming& timing) {
    Transform& transform = target->GetTransform();
    const Vector3 way = point - transform.Position();
    Vector3 radians;
    // Each case ignores the part of `way` that lies along the turning axis, since turning about
    // that axis cannot change it.
    switch (axis) {
    // For a `way` of (1, 0, 1) this is atan2(1, 1), or 45 degrees, which swings Z halfway toward
    // X.
    case LookAtType::Up: radians.y = std::atan2(way.x, way.z); break;
    // Negated because a positive turn about X tips Z downward: a point up and ahead at (0, 1, 1)
    // needs -45 degrees.
    case LookAtType::Right: radians.x = std::atan2(-way.y, way.z); break;
    // Here X is the facing axis, as is usual for flat sprites: a point straight above, (0, 1, 0),
    // gives 90 degrees.
    case LookAtType::Forward: radians.z = std::atan2(way.y, way.x); break;
    }
    const Quaternion result = Euler(radians * RAD_TO_DEG);
    // Sets the rotation worked out at the call, so unlike DOLookAt this does not aim again if the
    // object has moved.
    const auto finish = [result](Transform& turned) { turned.SetRotation(result); };
    return TurnTo(transform, result, finish, timing);
}

TweenHandle DOPushScale(Ref<Component> target, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                        float delay, bool unscaledTime, UpdateMethod updateMethod) {
    Transform& transform = target->GetTransform();
    const Vector3 startScale = transform.LocalScale();
    const float duration = firstScaleTime + secondScaleTime;
    const auto push = [=](Transform& scaled, TweenCase& tween, float) {
        // Uses State, not EasedState, because each stage applies its own easing. With stages of
        // 0.2 and 0.2 seconds, a state of 0.75 gives 0.3 seconds, which is p = 0.5 of the second
        // stage.
        const float time = duration * tween.State();
        if (time <= firstScaleTime) {
            const float p = InverseLerp(0, firstScaleTime, time);
            scaled.SetLocalScale(
                LerpUnclamped(startScale, firstScale, Ease::Interpolate(p, firstScaleEasing)));
        } else {
            const float p = InverseLerp(firstScaleTime, duration, time);
            scaled.SetLocalScale(
                LerpUnclamped(firstScale, secondScale, Ease::Interpolate(p, secondScaleEasing)));
        }
    };
    const auto finish = [secondScale](Transform& scaled) { scaled.SetLocalScale(secondScale); };
    return TweenProcedure(transform, push, finish, {duration, delay, unscaledTime, updateMethod});
}

TweenHandle DOPushScale(Ref<Component> target, float firstScale, float secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                        float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return DOPushScale(target, Vector3(firstScale), Vector3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, updateMethod);
}

TweenHandle DOPingPongScale(Ref<Component> target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                            bool unscaledTime) {
    // Keeps its own clock in `timer`, which is why the lambda is mutable. With a `time` of 1, a
    // timer of 0.25 is halfway up and 0.75 is halfway back down. The present scale is not read, so
    // an object at another scale jumps to the pulse at its first step.
    const auto pulse = [=, timer = 0.0f](Transform& scaled, TweenCase&, float deltaTime) mutable {
        timer += deltaTime;
        const float half = time / 2;
        if (timer <= half) {
            const float p = InverseLerp(0, half, timer);
            scaled.SetLocalScale(
                LerpUnclamped(minValue, maxValue, Ease::Interpolate(p, positiveScaleEasing)));
        } else {
            const float p = InverseLerp(half, time, timer);
            scaled.SetLocalScale(
                LerpUnclamped(maxValue, minValue, Ease::Interpolate(p, negativeScaleEasing)));
        }
    };
    const auto finish = [minValue](Transform& scaled) { scaled.SetLocalScale(minValue); };
    return TweenProcedure(target->GetTransform(), pulse, finish, {time, delay, unscaledTime});
}

TweenHandle DOShake(Ref<Component> target, float magnitude, const TweenTiming& timing) {
    Transform& transform = target->GetTransform();
    const Vector3 start = transform.Position();
    const auto shake = [start, magnitude](Transform& shaken, TweenCase& tween, float) {
        // Offsets from the captured start, not from the present position, so the random steps
        // cannot add up to a drift. The direction has length 1: a magnitude of 0.5 at an eased
        // fraction of 0.4 puts the object 0.2 away. Other movement of the object is overwritten
        // meanwhile.
        shaken.SetPosition(start + Random().OnUnitSphere() * magnitude * tween.EasedState());
    };
    // Needed because the offset grows toward the end, so the last shake would leave the object
    // well away from its start.
    const auto finish = [start](Transform& shaken) { shaken.SetPosition(start); };
    return TweenProcedure(transform, shake, finish, timing);
}

// The curve is pulled toward the control point but does not in general pass through it.
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1,
                         const TweenTiming& timing) {
    const Vector3 start = target->GetTransform().Position();
    const auto path = [=](float t) {
        return Bezier::EvaluateQuadratic(start, controlPoint1, resultValue, t);
    };
    return TweenPath(*target, path, timing);
}

// The object sets out toward the first control point and arrives from the direction of the second.
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1,
                         Vector3 controlPoint2, const TweenTiming& timing) {
    const Vector3 start = target->GetTransform().Position();
    const auto path = [=](float t) {
        return Bezier::EvaluateCubic(start, controlPoint1, controlPoint2, resultValue, t);
    };
    return TweenPath(*target, path, timing);
}

TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, float upOffset, float rightOffset,
                         float forwardOffset, const TweenTiming& timing) {
    const Vector3 start = target->GetTransform().Position();
    // Both ends are fixed here, so the bend is worked out once, unlike in DOBezierFollow.
    return DOBezierMove(target, resultValue,
                        BentMiddle(start, resultValue, upOffset, rightOffset, forwardOffset), timing);
}

TweenHandle DOBezierFollow(Ref<Component> target, Ref<Transform> destination, float upOffset,
                           float rightOffset, float forwardOffset, const TweenTiming& timing) {
    const Vector3 start = target->GetTransform().Position();
    const auto path = [=, tracked = TrackedPosition(*destination)](float t) mutable {
        // Read once per step, so that the bend and the end of the curve use the same position. The
        // control point is rebuilt from it each time, which keeps the bend in the middle as the
        // destination moves.
        const Vector3 end = tracked.Read();
        return Bezier::EvaluateQuadratic(start, BentMiddle(start, end, upOffset, rightOffset, forwardOffset),
                                         end, t);
    };
    return TweenPath(*target, path, timing);
}

TweenHandle DoFollow(Ref<Component> target, Ref<Transform> destination, float speed, float minimumDistance,
                     float delay, bool unscaledTime, UpdateMethod updateMethod) {
    const auto chase = [=, tracked = TrackedPosition(*destination)](Transform& moved, TweenCase& tween,
                                                                    float deltaTime) mutable {
        const Vector3 end = tracked.Read();
        // MoveTowards stops at the end instead of passing it. At speed 5, a step of 0.02 seconds
        // covers at most 0.1 units.
        const Vector3 position = MoveTowards(moved.Position(), end, speed * deltaTime);
        moved.SetPosition(position);
        // The only ending set here, as the duration is endless. A distance of 0 still works,
        // because MoveTowards lands exactly on the end; a destination that keeps outrunning
        // `speed` is chased on and on.
        if (glm::distance(position, end) <= minimumDistance) tween.Complete();
    };
    return TweenProcedure(target->GetTransform(), chase, nullptr,
                          {TweenTiming::ENDLESS, delay, unscaledTime, updateMethod});
}

} // namespace TransformTweenCases
} // namespace Corvane
