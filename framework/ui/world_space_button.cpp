/*
 * Turns points on the screen into presses of buttons in the scene: enabled buttons enter an active
 * list, which a raycast searches for the nearest one hit. Given a point, it makes a whole click;
 * given an event, it sends only the press and keeps the button in launch state, so `OnPointerUp`
 * must follow to deliver the release and the click.
 */
#include "framework/ui/world_space_button.h"

#include "framework/ui/ui_extensions.h"
#include "platform/scene/active_list.h"
#include "platform/scene/camera.h"

namespace Corvane {
namespace {

struct RaycasterState {
    Ref<WorldSpaceButton> pressedButton;
};

WorldSpaceButton* NearestAt(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = UNLIMITED_DISTANCE;
    for (WorldSpaceButton* button : ActiveList<WorldSpaceButton>::All()) {
        const float distance =
            glm::distance(button->GetTransform().Position(), camera->GetTransform().Position());
        // The cheaper distance test spares the collider test for buttons that cannot win. Distance
        // is taken to the object's position, not to the point hit, and on a tie the earlier button
        // stays.
        if (distance >= nearestDistance || !button->Raycast(ray)) continue;
        nearest = button;
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace

void WorldSpaceButton::Init() {
    if (std::exchange(isInitialized, true)) return;
    button = GetComponent<Button>();
    boxCollider = GetComponent<BoxCollider>();
}

bool WorldSpaceButton::Raycast(const Ray& ray) const {
    return boxCollider->Raycast(ray, MAX_RAY_DISTANCE).has_value();
}

void WorldSpaceButton::Press() {
    // The click itself comes on the next frame, so listeners have not run yet when this returns.
    ClickButton(*button);
}

void WorldSpaceButton::Press(const PointerEventData& event) {
    button->OnPointerDown(event);
}

void WorldSpaceButton::Release(const PointerEventData& event) {
    button->OnPointerUp(event);
    button->OnPointerClick(event);
}

ListenerId WorldSpaceButton::AddOnClickListener(SimpleCallback listener) {
    // Lets a listener be added before `WhenCreated` has run; a repeated call costs nothing.
    Init();
    return button->onClick.Add(std::move(listener));
}

void WorldSpaceButton::RemoveOnClickListener(ListenerId listener) {
    Init();
    button->onClick.Remove(listener);
}

void WorldSpaceButton::WhenEnabled() {
    ActiveList<WorldSpaceButton>::Add(*this);
}

void WorldSpaceButton::WhenDisabled() {
    ActiveList<WorldSpaceButton>::Remove(*this);
}

bool WorldSpaceRaycaster::Raycast(Vector2 pointerPosition) {
    WorldSpaceButton* button = NearestAt(pointerPosition);
    if (button) button->Press();
    return button != nullptr;
}

bool WorldSpaceRaycaster::Raycast(const PointerEventData& event) {
    WorldSpaceButton* button = NearestAt(event.position);
    if (!button) return false;
    Launch::State<RaycasterState>().pressedButton = button;
    button->Press(event);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(const PointerEventData& event) {
    // Taking the button out of the state makes a second release do nothing. The release goes to
    // the button that was pressed, wherever the pointer is by now.
    if (WorldSpaceButton* button = std::exchange(Launch::State<RaycasterState>().pressedButton, nullptr))
        button->Release(event);
}

} // namespace Corvane
