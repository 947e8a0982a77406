#pragma once

#include "platform/ui/controls/selectable.h"

namespace Platform {

/// A value within a range, shown by a fill and a handle. It drives their anchors within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    /// Either may be missing. A fill that is a filled image has its amount driven instead.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;

    /// It neither sinks nor dims, since most sliders are progress bars that take no input.
    Slider();

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetMinValue(float min) { SetRange(min, maxValue); }
    void SetMaxValue(float max) { SetRange(minValue, max); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }
    void WhenEnabled() override { ShowValue(); }

private:
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

} // namespace Platform
