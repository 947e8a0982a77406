/*
 * Runs one overlay canvas, which points at a place in the world or lifts a UI element above the
 * page, and a list of tutorials found by id. Both keep their state in per-launch records behind
 * static methods. Calls that show, move or hide the overlay do nothing until Initialise has stored
 * a controller. A pointer request is completed by a routine on the next frame, and a lift is
 * undone from the values saved when it began.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include "framework/tween/tween.h"
#include "framework/tween/ui_tween_cases.h"
#include "platform/core/launch.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace Corvane {
namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr std::string_view DUMMY_NAME = "[TUTORIAL DUMMY]";

/// What an element lifted above the overlay had, to be put back as it was.
struct TransformCase {
    Ref<RectTransform> rectTransform;
    Ref<Transform> parentTransform;
    int siblingIndex = 0;
    Vector2 anchoredPosition;
    Vector2 size;
    Vector3 scale;
    Quaternion rotation;
    Ref<GameObject> dummyObject;
};

struct Overlay {
    Ref<TutorialCanvasController> instance;
    Ref<Canvas> tutorialCanvas;
    Ref<RectTransform> canvasRectTransform;
    bool isActive = false;
    TransformCase activeTransformCase;
    TweenHandle fadeTweenCase;
    RoutineHandle placement;
};

struct Registry {
    Ref<TutorialController> tutorialController;
    // Plain pointers that own nothing: a tutorial has to be removed before it is destroyed, which
    // BaseTutorial does when it is disabled.
    std::vector<ITutorial*> registeredTutorials;
    bool isTutorialSkipped = false;
};

Overlay& OverlayState() {
    return Launch::State<Overlay>();
}

Registry& RegistryState() {
    return Launch::State<Registry>();
}

// Looks up the overlay and camera only after the wait, as either may have gone by then. The world
// position is held by value, so the pointer does not follow a target that moves later.
Routine PlacePointer(Vector3 worldPosition, NameId animation) {
    // The canvas has been laid out for this frame by the time the next one starts.
    co_await WaitForNextFrame();
    Overlay& overlay = OverlayState();
    TutorialCanvasController* controller = overlay.instance;
    Camera* camera = Camera::Main();
    if (!controller || !controller->pointerAnimator || !overlay.canvasRectTransform || !camera) co_return;
    const Vector2 local =
        TutorialCanvasController::WorldToCanvasPosition(*overlay.canvasRectTransform, *camera, worldPosition);
    Transform& pointer = controller->pointerAnimator->GetTransform();
    // The canvas position is used as a local one, so the pointer's parent has to share the
    // canvas's origin and scale.
    pointer.SetLocalPosition({local.x, local.y, 0});
    controller->pointerAnimator->Play(animation);
}

} // namespace

// Overlay ----------------------------------------------------------------------------------------------

void TutorialCanvasController::Initialise() {
    Overlay& overlay = OverlayState();
    overlay.instance = this;
    overlay.tutorialCanvas = GetComponent<Canvas>();
    overlay.canvasRectTransform = &RectTransform::Of(Object());
    if (overlay.tutorialCanvas) overlay.tutorialCanvas->SetEnabled(false);
    if (pointerAnimator) pointerAnimator->SetActive(false);
}

void TutorialCanvasController::WhenDestroyed() {
    // Only the current controller clears the state, so an old one destroyed after its successor
    // was initialised does not wipe the successor's.
    if (OverlayState().instance.Get() == this) OverlayState() = {};
}

void TutorialCanvasController::ActivatePointer(Vector3 worldPosition, NameId animation) {
    Overlay& overlay = OverlayState();
    TutorialCanvasController* controller = overlay.instance;
    if (!controller || !controller->pointerAnimator) return;
    GameObject& pointer = controller->pointerAnimator->Object();
    pointer.SetActive(true);
    controller->GetTransform().SetLocalScale(1);
    // Drops a request still waiting for its frame, which would otherwise put the pointer at the
    // earlier target.
    overlay.placement.Stop();
    overlay.placement = controller->StartRoutine(PlacePointer(worldPosition, animation));
    // The last child is drawn over its siblings: among four children the index is 3. The pointer
    // must have a parent.
    pointer.GetTransform().SetSiblingIndex(pointer.GetTransform().Parent()->ChildCount() - 1);
    if (overlay.tutorialCanvas) overlay.tutorialCanvas->SetEnabled(true);
}

void TutorialCanvasController::ResetPointer() {
    Overlay& overlay = OverlayState();
    TutorialCanvasController* controller = overlay.instance;
    if (!controller) return;
    // Without this, a placement still waiting would move and animate the pointer after it was
    // hidden.
    overlay.placement.Stop();
    if (controller->pointerAnimator) controller->pointerAnimator->Object().SetActive(false);
    if (overlay.tutorialCanvas) overlay.tutorialCanvas->SetEnabled(false);
}

void TutorialCanvasController::SetParent(Transform& parent) {
    TutorialCanvasController* controller = OverlayState().instance;
    if (!controller) return;
    controller->GetTransform().SetParent(&parent, false);
    controller->GetTransform().SetSiblingIndex(0);
}

void TutorialCanvasController::ActivateTutorialCanvas(RectTransform& element, bool createDummy,
                                                      bool fadeImage) {
    Overlay& overlay = OverlayState();
    TutorialCanvasController* controller = overlay.instance;
    // There is room to remember one element only, so a second lift is ignored until
    // ResetTutorialCanvas ends the first.
    if (!controller || overlay.isActive) return;
    overlay.isActive = true;

    TransformCase& lifted = overlay.activeTransformCase;
    lifted = {};
    lifted.rectTransform = element;
    // The parent, index and layout values have to be read before the element is moved under the
    // overlay, since they describe its place under the old parent.
    lifted.parentTransform = element.Parent();
    lifted.siblingIndex = element.SiblingIndex();
    lifted.anchoredPosition = element.AnchoredPosition();
    lifted.size = element.SizeDelta();
    lifted.scale = element.LocalScale();
    lifted.rotation = element.LocalRotation();

    if (createDummy && element.Parent()) {
        RectTransform& dummy = RectTransform::Create(std::string(DUMMY_NAME), element.Parent());
        // The placeholder takes the element's index and pushes it one further. For an element at
        // index 2, the placeholder gets 2 and the element 3; once the element leaves, its later
        // siblings are back at their old indices.
        dummy.SetSiblingIndex(lifted.siblingIndex);
        dummy.SetAnchors(element.AnchorMin(), element.AnchorMax());
        dummy.SetPivot(element.Pivot());
        dummy.SetAnchoredPosition(lifted.anchoredPosition);
        dummy.SetSizeDelta(lifted.size);
        dummy.SetLocalScale(lifted.scale);
        dummy.SetLocalRotation(lifted.rotation);
        lifted.dummyObject = dummy.Object();
    }

    element.SetParent(&controller->GetTransform(), true);
    if (overlay.tutorialCanvas) overlay.tutorialCanvas->SetEnabled(true);

    if (fadeImage && controller->fadeCanvasGroup) {
        Image& fade = *controller->fadeCanvasGroup;
        fade.Object().SetActive(true);
        // As first child the fade lies behind the lifted element and does not cover it.
        fade.GetTransform().SetSiblingIndex(0);
        fade.color.a = 0;
        overlay.fadeTweenCase = DOFade(&fade, 1, TweenTiming(FADE_DURATION));
    }
}

void TutorialCanvasController::ResetTutorialCanvas() {
    Overlay& overlay = OverlayState();
    TutorialCanvasController* controller = overlay.instance;
    if (!controller) return;

    TransformCase& lifted = overlay.activeTransformCase;
    if (overlay.isActive) {
        if (lifted.dummyObject) Destroy(lifted.dummyObject);
        if (RectTransform* element = lifted.rectTransform) {
            // The parent comes first, because the sibling index and the anchored position have a
            // meaning only under the parent they were read from.
            element->SetParent(lifted.parentTransform, false);
            element->SetSiblingIndex(lifted.siblingIndex);
            element->SetAnchoredPosition(lifted.anchoredPosition);
            element->SetSizeDelta(lifted.size);
            element->SetLocalScale(lifted.scale);
            element->SetLocalRotation(lifted.rotation);
        }
    }
    lifted = {};
    overlay.isActive = false;

    // The fade is stopped before the alpha is cleared, or a running one would go on raising it.
    if (overlay.fadeTweenCase) overlay.fadeTweenCase->Kill();
    overlay.fadeTweenCase = nullptr;
    if (controller->fadeCanvasGroup) {
        controller->fadeCanvasGroup->color.a = 0;
        controller->fadeCanvasGroup->Object().SetActive(false);
    }
    // Also disables the canvas that the lift enabled. It runs even when nothing was lifted, so
    // this call hides a plain pointer too.
    ResetPointer();
}

Vector2 TutorialCanvasController::WorldToCanvasPosition(const RectTransform& canvas, const Camera& camera,
                                                        Vector3 position) {
    const Vector3 screen = camera.WorldToScreenPoint(position);
    // A screen point that cannot be mapped into the rectangle yields a default vector.
    return ScreenPointToLocal(canvas, {screen.x, screen.y}).value_or(Vector2{});
}

bool TutorialCanvasController::IsPointerShown() {
    const TutorialCanvasController* controller = OverlayState().instance;
    // The canvas is tested as well, because disabling it leaves the pointer object active. The
    // answer turns true with the request, a frame before the pointer is placed.
    return controller && controller->pointerAnimator &&
           controller->pointerAnimator->Object().ActiveInHierarchy() && OverlayState().tutorialCanvas &&
           OverlayState().tutorialCanvas->IsEnabled();
}

const RectTransform* TutorialCanvasController::Pointer() {
    const TutorialCanvasController* controller = OverlayState().instance;
    if (!controller || !controller->pointerAnimator) return nullptr;
    return dynamic_cast<const RectTransform*>(&controller->pointerAnimator->GetTransform());
}

// Registry ---------------------------------------------------------------------------------------------

void BaseTutorial::WhenEnabled() {
    TutorialController::RegisterTutorial(*this);
}

void BaseTutorial::WhenDisabled() {
    TutorialController::RemoveTutorial(*this);
}

void TutorialController::Init() {
    Registry& registry = RegistryState();
    registry.tutorialController = this;
    registry.isTutorialSkipped = false;
    if (tutorialCanvasController) tutorialCanvasController->Initialise();
}

void TutorialController::WhenDestroyed() {
    if (RegistryState().tutorialController.Get() == this) RegistryState().tutorialController = nullptr;
}

void TutorialController::RegisterTutorial(ITutorial& tutorial) {
    auto& list = RegistryState().registeredTutorials;
    // Registering twice leaves one entry, and the list keeps the order of first registration.
    if (std::ranges::find(list, &tutorial) == list.end()) list.push_back(&tutorial);
}

void TutorialController::RemoveTutorial(ITutorial& tutorial) {
    std::erase(RegistryState().registeredTutorials, &tutorial);
}

// The first registered tutorial with the id wins. This is more than a lookup: it may initialise
// the tutorial, and finishes it when tutorials are skipped.
ITutorial* TutorialController::GetTutorial(Corvane::TutorialID id) {
    for (ITutorial* tutorial : RegistryState().registeredTutorials) {
        if (tutorial->TutorialID() != id) continue;
        if (!tutorial->IsInitialised()) tutorial->Initialise();
        if (RegistryState().isTutorialSkipped) tutorial->FinishTutorial();
        return tutorial;
    }
    return nullptr;
}

// Prepares the tutorial but does not call StartTutorial.
void TutorialController::ActivateTutorial(ITutorial& tutorial) {
    if (!tutorial.IsInitialised()) tutorial.Initialise();
    if (RegistryState().isTutorialSkipped) tutorial.FinishTutorial();
}

} // namespace Corvane
