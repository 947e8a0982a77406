#pragma once

#include "platform/scene/game_object.h"
#include "platform/ui/events/pointer_handlers.h"

namespace Platform {

/// Turns the pointer into events for the UI. The frontmost graphic takes a press whether or not anything
/// handles it, and a drag is not a click.
class EventSystem {
public:
    /// The object whose graphic would take a press at the point; null when it would reach the scene.
    static GameObject* Raycast(Vector2 screenPoint);

    /// Whether the latest press landed on the UI. It holds from that frame's pointer events until the next
    /// press, even if the handler has since hidden what was pressed.
    static bool TookPress();

    /// A press on a control selects it; a press anywhere else clears the selection.
    static GameObject* Selected();
    static void SetSelected(GameObject* object);

    /// The nearest object, `start` or an ancestor, with a running `Handler`; null when there is none.
    template <class Handler>
    static GameObject* FindHandler(GameObject* start) {
        for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent())
            for (Component* component : at->Object().GetComponents<Component>())
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
                    return &at->Object();
        return nullptr;
    }

    /// Calls the method on each running handler of the object, which may be null:
    /// `Send(object, &IPointerClickHandler::OnPointerClick, event)`.
    template <class Handler, class... Parameters, class... Args>
    static void Send(GameObject* object, void (Handler::*method)(Parameters...), const Args&... args) {
        ForEachRunning(object, [&](Component& component) {
            if (auto* handler = dynamic_cast<Handler*>(&component)) (handler->*method)(args...);
        });
    }

private:
    friend class Application;

    static void Update();
    static void ForEachRunning(GameObject* object, const std::function<void(Component&)>& callback);
};

} // namespace Platform
