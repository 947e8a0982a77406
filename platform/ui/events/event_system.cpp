/*
 * Turns each frame's pointer input into calls on the handlers of UI objects. One tracker per
 * launch state finds the graphic under the pointer, then remembers which objects took the press,
 * the click, the drag and the hover until the release. Its order within a frame is scroll, press,
 * move, release, so a quick tap that starts and ends in one frame still works. Selection is kept
 * apart from the tracker, and a press updates it.
 */
#include "platform/ui/events/event_system.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/scene/input.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphic.h"

namespace Platform {
namespace {

/// How far a press must travel to become a drag, as a share of the screen's shorter side.
constexpr float DRAG_THRESHOLD = 0.018f;

struct Selection {
    Ref<GameObject> object;
};

/// Follows the pointer from a press to its release.
class PointerTracker {
public:
    void Update() {
        const Vector2 position = Input::PointerPosition();
        // A new press may land far from the last position, so that jump doesn't count as movement.
        event.delta = Input::WasPointerPressed() ? Vector2(0) : position - event.position;
        event.position = position;
        event.scrollDelta = Input::WheelDelta();

        const bool hasMoved = event.delta != Vector2(0), hasScrolled = event.scrollDelta != Vector2(0);
        // Idle frames and bare hovering stop here, before the raycast.
        if (!Input::WasPointerPressed() && !Input::WasPointerReleased() && !hasScrolled &&
            !(hasMoved && Input::IsPointerDown()))
            return;

        event.hovered = EventSystem::Raycast(position);
        if (hasScrolled) EventSystem::Send(Nearest<IScrollHandler>(), &IScrollHandler::OnScroll, event);
        if (Input::WasPointerPressed()) Press();
        // Movement in the release frame is handled before the release, so it can still start a
        // drag and cancel the click.
        if (hasMoved && (Input::IsPointerDown() || Input::WasPointerReleased())) Move();
        if (Input::WasPointerReleased()) Release();
    }

    bool TookPress() const { return tookPress; }

private:
    template <class Handler>
    GameObject* Nearest() const {
        return EventSystem::FindHandler<Handler>(event.hovered);
    }

    void Press() {
        tookPress = event.hovered != nullptr;
        event.pressPosition = event.position;
        event.dragging = false;
        clicked = Nearest<IPointerClickHandler>();
        dragged = Nearest<IDragHandler>();
        pressed = Nearest<IPointerDownHandler>();
        // An object that handles only the release still has to be remembered to hear it.
        if (!pressed) pressed = Nearest<IPointerUpHandler>();

        // Null when nothing here can be selected, which clears the selection.
        EventSystem::SetSelected(Nearest<ISelectHandler>());
        Hover(Nearest<IPointerHoverHandler>());
        EventSystem::Send(pressed, &IPointerDownHandler::OnPointerDown, event);
        EventSystem::Send(dragged, &IDragHandler::OnPotentialDrag, event);
    }

    void Move() {
        Hover(Nearest<IPointerHoverHandler>());
        if (!event.dragging && ShouldBeginDrag()) BeginDrag();
        if (event.dragging) EventSystem::Send(dragged, &IDragHandler::OnDrag, event);
    }

    bool ShouldBeginDrag() const {
        const IDragHandler* handler = dragged ? dragged->GetComponent<IDragHandler>() : nullptr;
        if (!handler) return false;
        const Vector2 screen = Screen().Size();
        // On a 1920 by 1080 screen this is 0.018 * 1080, about 19.4 pixels.
        const float threshold = DRAG_THRESHOLD * std::min(screen.x, screen.y);
        return !handler->UsesDragThreshold() ||
               glm::distance(event.position, event.pressPosition) >= threshold;
    }

    void BeginDrag() {
        event.dragging = true;
        clicked = nullptr;
        // When another object starts the drag, the pressed one is let go now and forgotten, so
        // `Release` doesn't tell it twice. If both are the same object, it hears the release at
        // the end.
        if (pressed.Get() != dragged.Get())
            EventSystem::Send(std::exchange(pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        EventSystem::Send(dragged, &IDragHandler::OnBeginDrag, event);
    }

    void Release() {
        // Settled before any handler runs. After a drag `clicked` is null, and sending to null
        // does nothing.
        const bool isClick = clicked.Get() == Nearest<IPointerClickHandler>();
        EventSystem::Send(pressed, &IPointerUpHandler::OnPointerUp, event);
        if (isClick) EventSystem::Send(clicked, &IPointerClickHandler::OnPointerClick, event);
        if (event.dragging) EventSystem::Send(dragged, &IDragHandler::OnEndDrag, event);
        Hover(nullptr);
        pressed = clicked = dragged = nullptr;
        // Cleared last, so the handlers above can still see that a drag took place.
        event.dragging = false;
    }

    void Hover(GameObject* object) {
        if (object == entered) return;
        // `entered` changes before the exit is sent, so handlers run with the new state in place.
        EventSystem::Send(std::exchange(entered, object), &IPointerHoverHandler::OnPointerExit, event);
        EventSystem::Send(object, &IPointerHoverHandler::OnPointerEnter, event);
    }

    PointerEventData event;
    Ref<GameObject> pressed, clicked, dragged, entered;
    bool tookPress = false;
};

} // namespace

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    const Graphic* graphic = CanvasSystem::GraphicAt(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

bool EventSystem::TookPress() {
    return Launch::State<PointerTracker>().TookPress();
}

GameObject* EventSystem::Selected() {
    return Launch::State<Selection>().object;
}

void EventSystem::SetSelected(GameObject* object) {
    if (object == Selected()) return;
    Send(std::exchange(Launch::State<Selection>().object, object), &ISelectHandler::OnDeselect);
    // A handler of `OnDeselect` may have selected something else; then this object is no longer
    // the selection and isn't told that it is.
    if (object == Selected()) Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::Update() {
    Launch::State<PointerTracker>().Update();
}

void EventSystem::ForEachRunning(GameObject* object, const std::function<void(Component&)>& callback) {
    if (!object) return;
    // Checked just before each call, so a component that an earlier handler switched off is passed
    // over.
    for (Component* component : object->GetComponents<Component>())
        if (component->IsActiveAndEnabled()) Guarded([&] { callback(*component); });
}

} // namespace Platform
