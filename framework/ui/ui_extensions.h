#pragma once

#include "framework/common.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/event_trigger.h"

namespace Corvane {
inline namespace UIExtensions {

using PointerCallback = std::function<void(const PointerEventData&)>;

/// Listens through the object's event trigger, which is added if it is missing.
void AddEvent(GameObject& object, EventTriggerType type, PointerCallback action);
void AddEvent(Component& component, EventTriggerType type, PointerCallback action);

/// Clicks for the player: selects the button, clicks it on the next frame and soon lets go of it.
void ClickButton(Button& button);

} // namespace UIExtensions
} // namespace Corvane
