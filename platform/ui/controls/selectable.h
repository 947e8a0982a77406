#pragma once

#include "platform/core/event.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Base of the controls. Sinking and dimming apply to its object and everything below, and only as they
/// are drawn, so they never fight an animation of the scale or the colour.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public ISelectHandler {
public:
    bool interactable = true;

    /// Its size while it is held; 1 for a control that should stay still.
    float pressedScale = 0.93f;

    /// Its tint while `interactable` is off.
    Color disabledTint{0.72f, 0.72f, 0.76f, 1};

    /// Running, `interactable`, and not switched off by a canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return isHeld && isPointerInside; }
    void Select();

    /// How it is drawn at this moment.
    float DrawnScale() const;
    Color DrawnTint() const { return interactable ? Color::White() : disabledTint; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    void WhenDisabled() override;

private:
    void SetPointerState(bool held, bool inside);

    /// 0 at rest, 1 fully down.
    float Depth() const;

    bool isHeld = false;
    bool isPointerInside = false;
    float depthAtChange = 0;
    double changeTime = 0;
};

/// The way in which the value of a slider or a scrollbar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr RectAxis AxisOf(SlideDirection direction) {
    return direction <= SlideDirection::RightToLeft ? HORIZONTAL : VERTICAL;
}

/// Turns a value of 0..1 into a fraction along the axis, and back.
constexpr float Oriented(SlideDirection direction, float fraction) {
    const bool isReversed =
        direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
    return isReversed ? 1 - fraction : fraction;
}

} // namespace Platform
