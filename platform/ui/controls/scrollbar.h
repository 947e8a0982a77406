#pragma once

#include "platform/ui/controls/selectable.h"

namespace Platform {

/// A value of 0..1, shown by a handle that slides within its parent.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;

    /// With two or more, the value is always one of that many evenly spaced ones.
    int numberOfSteps = 0;

    Scrollbar() { pressedScale = 1; }

    float Value() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }
    void WhenEnabled() override { ShowValue(); }

private:
    void ShowValue();

    /// As a fraction of the track.
    float HandleStart() const { return Value() * (1 - size); }

    float value = 0;
    float size = 0.2f;

    /// From the start of the handle to where it is held, as a fraction of the track.
    float grip = 0;
};

} // namespace Platform
