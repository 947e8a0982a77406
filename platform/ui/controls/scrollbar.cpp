/*
 * Turns presses and drags along the track into a value and places the handle to match. Pressing
 * records where the handle is held, and dragging solves for the value that keeps that spot under
 * the pointer.
 */
#include "platform/ui/controls/scrollbar.h"

#include "platform/ui/controls/track.h"

namespace Platform {

float Scrollbar::Value() const {
    if (numberOfSteps < 2) return value;
    const auto gaps = static_cast<float>(numberOfSteps - 1);
    // With 5 steps there are 4 gaps, so 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    return std::nearbyint(value * gaps) / gaps;
}

void Scrollbar::SetValue(float newValue) {
    const float before = Value();
    SetValueWithoutNotify(newValue);
    if (Value() != before) onValueChanged.Raise(Value());
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    ShowValue();
}

void Scrollbar::SetSize(float share) {
    size = Clamp01(share);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const auto along = FractionAlongTrack(handleRect, direction, event.position);
    if (!along) return;

    // A press beside the handle brings its middle there.
    grip = *along - HandleStart();
    if (grip < 0 || grip > size) grip = size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const auto along = FractionAlongTrack(handleRect, direction, event.position);
    // With a size of 0.2 and a grip of 0.05, a pointer at 0.65 gives 0.6 / 0.8 = 0.75. A handle
    // that fills the track has no room to slide and would divide by zero.
    if (along && size < 1 && IsInteractable()) SetValue((*along - grip) / (1 - size));
}

void Scrollbar::ShowValue() {
    if (handleRect) SpanTrack(*handleRect, direction, HandleStart(), HandleStart() + size);
}

} // namespace Platform
