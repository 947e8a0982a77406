#pragma once

#include "platform/ui/controls/scrollbar.h"

namespace Platform {

/// Lets the player drag `content` about behind a viewport. Give the viewport a `RectMask`, and a graphic
/// (a clear image will do) so that the gaps between the items take presses too.
class ScrollRect : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// Raised with the normalised position whenever the content has moved.
    Event<Vector2> onValueChanged;

    /// A child of the viewport.
    Ref<RectTransform> content;

    /// This object's own rectangle when missing.
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float elasticity = 0.1f;         ///< Roughly the seconds that springing back takes.
    float decelerationRate = 0.135f; ///< The share of the speed that is left after a second.
    float scrollSensitivity = 140;   ///< Units for one notch of the wheel.
    Vector2 velocity;                ///< Units a second.

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(HORIZONTAL, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(VERTICAL, position); }

    RectTransform& Viewport() const { return viewport ? *viewport : GetRectTransform(); }
    bool IsDragging() const { return isDragging; }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void WhenEnabled() override;
    void EachLateFrame() override;
    void WhenDisabled() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Range {
        Vector2 min, max;
    };

    Range Travel() const;
    bool Scrolls(RectAxis axis) const { return axis == HORIZONTAL ? horizontal : vertical; }
    Scrollbar* ScrollbarOf(RectAxis axis) const;
    void SetNormalizedPosition(RectAxis axis, float position);
    void Coast(float deltaTime);
    void ShowOnScrollbars();

    bool isDragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartPosition;
    Vector2 lastPosition;
};

} // namespace Platform
