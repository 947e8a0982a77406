/*
 * Lets code listen to an object's pointer events without deriving a handler. Each override looks
 * up the event for its type and raises it with the data it was given.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/events/pointer_handlers.h"

#include <map>

namespace Platform {

// A key for each event that can be listened to. The potential drag at the press has none, so it
// goes unreported.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

/// Passes pointer events on to listeners. It handles every kind, so none of them goes on to an ancestor.
class EventTrigger final : public Component,
                           public IPointerHoverHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IDragHandler,
                           public IScrollHandler {
public:
    using Data = const PointerEventData&;

    // Creates an empty event the first time a type is asked for, so raising one without listeners
    // is harmless. Listeners get the data by reference, so one that needs it later should copy it.
    Event<Data>& On(EventTriggerType type) { return events[type]; }

    void OnPointerEnter(Data event) override { On(EventTriggerType::PointerEnter).Raise(event); }
    void OnPointerExit(Data event) override { On(EventTriggerType::PointerExit).Raise(event); }
    void OnPointerDown(Data event) override { On(EventTriggerType::PointerDown).Raise(event); }
    void OnPointerUp(Data event) override { On(EventTriggerType::PointerUp).Raise(event); }
    void OnPointerClick(Data event) override { On(EventTriggerType::PointerClick).Raise(event); }
    void OnBeginDrag(Data event) override { On(EventTriggerType::BeginDrag).Raise(event); }
    void OnDrag(Data event) override { On(EventTriggerType::Drag).Raise(event); }
    void OnEndDrag(Data event) override { On(EventTriggerType::EndDrag).Raise(event); }
    void OnScroll(Data event) override { On(EventTriggerType::Scroll).Raise(event); }

private:
    // Adding a type to a map leaves references that `On` returned earlier valid.
    std::map<EventTriggerType, Event<Data>> events;
};

} // namespace Platform
