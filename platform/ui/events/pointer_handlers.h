#pragma once

// A component hears the pointer by deriving from these. An event starts at the graphic under the pointer
// and goes to the nearest object, that one or an ancestor, with a running component that handles it.

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace Platform {

class GameObject;

/// Positions are screen pixels.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;       ///< Since the last frame.
    Vector2 scrollDelta; ///< Notches of the wheel.
    bool dragging = false;

    /// The object whose graphic is under the pointer, if any.
    Ref<GameObject> hovered;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to what took the press, wherever it ends, or as soon as another object starts to drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and a release on the same handler, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// As with a finger, the pointer is over something only while it is down.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}

    /// Whether the pointer must first travel a little, so that an unsteady tap stays a tap.
    virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

/// Hears its object become, and cease to be, the event system's selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Platform
