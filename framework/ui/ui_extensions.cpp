#include "framework/ui/ui_extensions.h"

#include "framework/tween/tween.h"
#include "platform/ui/events/event_system.h"

namespace Corvane {
inline namespace UIExtensions {
namespace {

constexpr float SELECTION_SECONDS = 0.2f;

} // namespace

void AddEvent(GameObject& object, EventTriggerType type, PointerCallback action) {
    object.GetOrAddComponent<EventTrigger>().On(type).Add(std::move(action));
}

void AddEvent(Component& component, EventTriggerType type, PointerCallback action) {
    AddEvent(component.Object(), type, std::move(action));
}

void ClickButton(Button& button) {
    button.Select();
    Tween::NextFrame(&button, [&button] {
        button.OnPointerClick({});
        // No owner: it clears the selection whether or not the button is still there.
        Tween::DelayedCall(SELECTION_SECONDS, [] { EventSystem::SetSelected(nullptr); });
    });
}

} // namespace UIExtensions
} // namespace Corvane
