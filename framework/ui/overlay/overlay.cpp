/*
 * Forwards each request to a single panel, found among the main canvas's children or built there.
 * The launch state holds the panel's object, and each call looks the panel up anew, so requests
 * made before Init or after Clear find none and merely call back. A panel's canvas is on from the
 * start of Show until Hide has finished.
 */
#include "framework/ui/overlay/overlay.h"

#include "framework/ui/overlay/overlay_panels.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/core/launch.h"

namespace Corvane {
namespace {

constexpr int SORTING_ORDER = 999;

struct OverlayState {
    Ref<GameObject> panelObject;
};

IOverlayPanel* Panel() {
    const GameObject* object = Launch::State<OverlayState>().panelObject;
    return object ? object->GetComponent<IOverlayPanel>() : nullptr;
}

GameObject& FindOrMakePanel(Transform& mainCanvas) {
    for (const Transform* child : mainCanvas.Children())
        if (child->GetComponent<IOverlayPanel>()) return child->Object();

    RectTransform& rect = RectTransform::Create("[TEMP OVERLAY]", &mainCanvas);
    rect.Stretch();
    Canvas& canvas = rect.Object().AddComponent<Canvas>();
    // Without the override the canvas would sort with its parent and ignore the order given below.
    canvas.overrideSorting = true;
    canvas.sortingOrder = SORTING_ORDER;
    rect.Object().AddComponent<GraphicRaycaster>();
    rect.Object().AddComponent<DummyOverlayPanel>();
    return rect.Object();
}

// Needs a panel, so callers make sure of one first.
void SwitchOff() {
    Panel()->SetState(false);
    Panel()->SetLoadingState(false);
}

} // namespace

void Overlay::Init(UIController& controller) {
    Launch::State<OverlayState>().panelObject = FindOrMakePanel(controller.GetTransform());
    Panel()->Init();
    SwitchOff();
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        if (onCompleted) onCompleted();
        return;
    }
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) panel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    // This may run long after the call, so it looks the panel up again. Switching off comes before
    // the callback, which may itself show the overlay again and would otherwise have that undone.
    const auto finish = [onCompleted = std::move(onCompleted)] {
        if (Panel()) SwitchOff();
        if (onCompleted) onCompleted();
    };
    if (IOverlayPanel* panel = Panel())
        panel->Hide(duration, finish);
    else
        finish();
}

void Overlay::Clear() {
    if (IOverlayPanel* panel = Panel()) panel->Clear();
    Launch::State<OverlayState>().panelObject = nullptr;
}

} // namespace Corvane
