/*
 * Keeps a slider's value, its fill and its handle in step. A press or drag becomes a fraction of
 * the track and goes through the notifying setter that code uses too.
 */
#include "platform/ui/controls/slider.h"

#include "platform/ui/controls/track.h"
#include "platform/ui/image.h"

namespace Platform {

Slider::Slider() {
    pressedScale = 1;
    disabledTint = Color::White();
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares what was stored, so asking for 5 when the value already sits at a maximum of 1
    // raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    if (wholeNumbers) value = std::nearbyint(value);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Storing again clamps to the new range and redraws: 8 becomes 5, with a notification, when
    // the range shrinks to 0..5.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    if (const auto along = FractionAlongTrack(handleRect ? handleRect : fillRect, direction, event.position))
        SetNormalizedValue(*along);
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (handleRect) SpanTrack(*handleRect, direction, fraction, fraction);
    if (!fillRect) return;

    Image* image = fillRect->GetComponent<Image>();
    if (image && image->type == ImageType::Filled)
        image->fillAmount = fraction;
    else
        SpanTrack(*fillRect, direction, 0, fraction);
}

} // namespace Platform
