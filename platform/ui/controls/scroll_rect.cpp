/*
 * Moves the content behind the viewport by finger, wheel, scrollbar or its own momentum. The
 * pointer handlers place the content directly. EachLateFrame then either measures the finger's
 * speed during a drag or lets Coast spend that speed, and afterwards updates the scrollbars and
 * reports movement. Everything works in anchored positions between the two ends that Travel
 * computes, and Travel needs the content to be present, so its callers check that first.
 */
#include "platform/ui/controls/scroll_rect.h"

#include "platform/core/clock.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace {

/// Slower than this, in units a second, is standing still.
constexpr float REST_SPEED = 4;

/// Nearer than this to an end is at the end.
constexpr float REST_DISTANCE = 0.25f;

/// How quickly, per second, the remembered speed follows the finger's.
constexpr float SPEED_TRACKING = 20;

/// The share of the first bit of a pull past an end that the content follows.
constexpr float RUBBER_GIVE = 0.55f;

/// How far the content goes for a pull past an end: ever less, and never a whole viewport.
float RubberBand(float pull, float viewSize) {
    // With a viewport of 1000, a pull of 100 gives 55 / 1.055, about 52, and ever longer pulls
    // approach 1000. A viewport of no size gives 0 instead of dividing by it.
    return viewSize > 0 ? pull * RUBBER_GIVE / (std::abs(pull) * RUBBER_GIVE / viewSize + 1) : 0;
}

/// One step of a critically damped spring towards 0, exact for any length of step.
void Spring(float& offset, float& speed, float settleTime, float deltaTime) {
    // A settle time of 0.1 gives a stiffness of 20, so an offset of 100 at rest is down to 100 * 3
    // * exp(-2), about 41, after 0.1 seconds. The lower limit keeps a settle time of 0 from
    // dividing by zero.
    const float stiffness = 2 / std::max(settleTime, 0.001f);
    const float drift = (speed + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    offset = (offset + drift) * decay;
    speed = (speed - stiffness * drift) * decay;
}

} // namespace

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    const auto [min, max] = Travel();
    Vector2 position{0};
    // With ends at -600 and 0, an anchored position of -150 gives 0.25. An axis with no room to
    // move stays at 0, and content pulled past an end gives a value outside 0..1.
    for (RectAxis axis : {HORIZONTAL, VERTICAL})
        if (const float length = max[axis] - min[axis]; length > REST_DISTANCE)
            position[axis] = (max - content->AnchoredPosition())[axis] / length;
    return position;
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float position) {
    if (!content) return;
    const auto [min, max] = Travel();
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(max[axis], min[axis], position);
    content->SetAnchoredPosition(anchored);
    // Otherwise Coast would carry the content on from the place just set.
    velocity[axis] = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    // Steps back to where the pointer was before this event, so that the movement that began the
    // drag is not lost. The point is taken in the viewport's space, which stays put while the
    // content moves.
    const auto pointer = ScreenPointToLocal(Viewport(), event.position - event.delta);
    if (!content || !pointer) return;
    isDragging = true;
    dragStartPointer = *pointer;
    dragStartPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const auto pointer = ScreenPointToLocal(Viewport(), event.position);
    if (!isDragging || !content || !pointer) return;

    const auto [min, max] = Travel();
    // Measured from the start of the drag rather than added up event by event, so the content
    // returns under the finger after a pull past an end.
    const Vector2 wanted = dragStartPosition + *pointer - dragStartPointer;
    Vector2 position = content->AnchoredPosition();
    for (RectAxis axis : {HORIZONTAL, VERTICAL}) {
        if (!Scrolls(axis)) continue;
        const bool isBounded = movementType != MovementType::Unrestricted;
        position[axis] = isBounded ? std::clamp(wanted[axis], min[axis], max[axis]) : wanted[axis];
        if (movementType == MovementType::Elastic)
            position[axis] += RubberBand(wanted[axis] - position[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    isDragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (!content || isDragging) return;

    // Most wheels turn one way only, so that way drives whichever axis there is.
    Vector2 notches = -event.scrollDelta;
    // With only the horizontal axis on, a scrollDelta of (0, 1) becomes notches of (1, 0), which
    // moves the content right and shows more of its left end.
    if (!vertical) notches = {notches.x - notches.y, 0};
    if (!horizontal) notches.x = 0;

    const auto [min, max] = Travel();
    Vector2 position = content->AnchoredPosition() + notches * scrollSensitivity;
    for (RectAxis axis : {HORIZONTAL, VERTICAL})
        if (Scrolls(axis) && movementType != MovementType::Unrestricted)
            position[axis] = std::clamp(position[axis], min[axis], max[axis]);
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollRect::WhenEnabled() {
    // Keeps a move made while disabled from being reported as scrolling on the first frame.
    if (content) lastPosition = content->AnchoredPosition();
    for (RectAxis axis : {HORIZONTAL, VERTICAL})
        if (Scrollbar* bar = ScrollbarOf(axis))
            bar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollRect::EachLateFrame() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (!content || deltaTime <= 0) return;

    if (!isDragging) {
        Coast(deltaTime);
    } else if (inertia) {
        // Taken from how far the content really moved, so resistance past an end slows it too. At
        // 60 frames a second the remembered speed closes a third of the gap each frame, which
        // evens out jerks before the release hands it to Coast.
        const Vector2 fingerSpeed = (content->AnchoredPosition() - lastPosition) / deltaTime;
        velocity = Lerp(velocity, fingerSpeed, deltaTime * SPEED_TRACKING);
    }
    ShowOnScrollbars();
    // Compares with the previous frame, so moves made by other code are reported too. It must
    // follow the speed measurement above, which needs the old lastPosition.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::WhenDisabled() {
    isDragging = false;
    StopMovement();
    for (RectAxis axis : {HORIZONTAL, VERTICAL})
        if (Scrollbar* bar = ScrollbarOf(axis)) bar->onValueChanged.Remove(this);
}

ScrollRect::Range ScrollRect::Travel() const {
    // Content smaller than the viewport counts as grown to its size about the pivot, and so cannot move.
    const Rect view = Viewport().GetRect();
    const Vector2 size = glm::max(content->Size() * Vector2(content->LocalScale()), view.Size());
    const Vector2 anchorPoint = Vector2(content->LocalPosition()) - content->AnchoredPosition();
    // At max the content's left or bottom edge meets the viewport's, and at min the opposite edges
    // meet. A viewport from 0 to 400 with content 1000 long, a pivot of 0 and its anchor point at
    // 0 travels between -600 and 0.
    const Vector2 max = view.Min() + size * content->Pivot() - anchorPoint;
    return {max - (size - view.Size()), max};
}

Scrollbar* ScrollRect::ScrollbarOf(RectAxis axis) const {
    return axis == HORIZONTAL ? horizontalScrollbar : verticalScrollbar;
}

void ScrollRect::Coast(float deltaTime) {
    const auto [min, max] = Travel();
    Vector2 position = content->AnchoredPosition();
    for (RectAxis axis : {HORIZONTAL, VERTICAL}) {
        if (!Scrolls(axis)) continue;
        float &at = position[axis], &speed = velocity[axis];
        const float end = std::clamp(at, min[axis], max[axis]);
        float overshoot = at - end;

        // Past an end the spring takes over from friction, starting with the speed the content
        // arrived with, and snaps to the end once it is near enough.
        if (movementType == MovementType::Elastic && std::abs(overshoot) > REST_DISTANCE) {
            Spring(overshoot, speed, elasticity, deltaTime);
            if (std::abs(overshoot) <= REST_DISTANCE) overshoot = speed = 0;
            at = end + overshoot;
            continue;
        }
        // The power makes the slowing independent of the frame rate: at 0.135 a second, half a
        // second leaves about 0.37 of the speed.
        speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
        if (std::abs(speed) < REST_SPEED) speed = 0;
        at += speed * deltaTime;
        if (movementType == MovementType::Clamped && (at < min[axis] || at > max[axis])) {
            at = std::clamp(at, min[axis], max[axis]);
            speed = 0;
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::ShowOnScrollbars() {
    for (RectAxis axis : {HORIZONTAL, VERTICAL}) {
        Scrollbar* bar = ScrollbarOf(axis);
        if (!bar) continue;
        const float length = content->Size()[axis];
        bar->SetSize(length > 0 ? Viewport().Size()[axis] / length : 1);
        // Set without notifying, since the listener from WhenEnabled would move the content and
        // clear its velocity.
        bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

} // namespace Platform
