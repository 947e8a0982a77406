/*
 * Builds the ready-made tweens for transforms, graphics, canvas groups and sliders. Each function
 * chooses how one value is read and written and passes that to `To` with the end value and the
 * length, mostly through helpers for a property, the y of a property, or a field. The helpers'
 * accessors hold bare pointers or references into the target, so they must not be called once it
 * is gone.
 */
#include "platform/tweening/tweens.h"

namespace Platform::Tweening {
namespace {

// `O` is deduced from all three of the first arguments, so the getter and setter must be declared
// in the target's own static type, not in a base of it.
template <class O, class V>
Handle ToProperty(O& target, V (O::*read)() const, void (O::*write)(V), V endValue, float seconds) {
    return To(target, std::bind_front(read, &target), std::bind_front(write, &target), endValue, seconds);
}

template <class O, class V>
Handle ToY(O& target, V (O::*read)() const, void (O::*write)(V), float y, float seconds) {
    const auto readY = [&target, read] { return (target.*read)().y; };
    const auto writeY = [&target, read, write](float value) {
        // Read afresh at each write, so that changes made to the other components in the meantime
        // are kept.
        V vector = (target.*read)();
        vector.y = value;
        (target.*write)(vector);
    };
    return To(target, readY, writeY, y, seconds);
}

/// `field` belongs to `target`.
template <class V>
Handle ToField(const Referable& target, V& field, V endValue, float seconds) {
    // The capture refers to the caller's field and not to this function's parameter, so it stays
    // valid after the return for as long as the field exists.
    const auto read = [&field] { return field; };
    const auto write = [&field](V value) { field = value; };
    return To(target, read, write, endValue, seconds);
}

} // namespace

Handle Move(Ref<Transform> target, Vector3 position, float seconds) {
    return ToProperty(*target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Handle LocalMove(Ref<Transform> target, Vector3 position, float seconds) {
    return ToProperty(*target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Handle Scale(Ref<Transform> target, Vector3 scale, float seconds) {
    return ToProperty(*target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Handle Scale(Ref<Transform> target, float scale, float seconds) {
    return Scale(target, Vector3(scale), seconds);
}

Handle ScaleY(Ref<Transform> target, float scale, float seconds) {
    return ToY(*target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Handle LocalRotate(Ref<Transform> target, Vector3 degrees, float seconds) {
    const auto readNearest = [target, degrees] {
        const Vector3 present = target->LocalEulerAngles();
        // Shifts each angle by whole turns to the one nearest the goal, so no axis travels more
        // than 180 degrees. From 350 to 10, 340 / 360 rounds to 1, and the start becomes -10. For
        // the same reason a goal of 720 from 0 does not spin.
        return present - glm::round((present - degrees) / 360.0f) * 360.0f;
    };
    const auto write = [target](Vector3 angles) { target->SetLocalEulerAngles(angles); };
    return To(*target, readNearest, write, degrees, seconds);
}

Handle AnchoredMove(Ref<RectTransform> target, Vector2 position, float seconds) {
    return ToProperty(*target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                      position, seconds);
}

Handle AnchoredMoveY(Ref<RectTransform> target, float y, float seconds) {
    return ToY(*target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, y, seconds);
}

// Writes the alpha too, so a `Fade` of the same graphic at the same time would compete with it.
Handle Tint(Ref<Graphic> target, Color color, float seconds) {
    return ToField(*target, target->color, color, seconds);
}

Handle Fade(Ref<Graphic> target, float alpha, float seconds) {
    return ToField(*target, target->color.a, alpha, seconds);
}

Handle Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return ToField(*target, target->alpha, alpha, seconds);
}

Handle Value(Ref<Slider> target, float value, float seconds) {
    return ToProperty(*target, &Slider::Value, &Slider::SetValue, value, seconds);
}

} // namespace Platform::Tweening
