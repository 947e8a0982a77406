#include "gameplay/board/raycast_controller.h"

#include "framework/ui/pages/ui_controller.h"
#include "gameplay/elements/clickable_object.h"
#include "gameplay/flow/game_controller.h"
#include "platform/core/launch.h"
#include "platform/scene/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/physics.h"
#include "platform/ui/events/event_system.h"
#include "screens/lives/lives_widgets.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/menu/ui_no_ads_popup.h"

namespace Corvane::Stavoro {
namespace {

struct InputState {
    bool isActive = false;
    bool isPopupOpened = false;
    Event<> onInputActivated;
    Event<> onMovementInputActivated;
};

InputState& State() {
    return Launch::State<InputState>();
}

} // namespace

void RaycastController::Init() {
    InputState& state = State();
    state.isActive = true;
    state.isPopupOpened = false;
    UIController::PopupOpened().Add(this, &RaycastController::OnPopupOpened);
    UIController::PopupClosed().Add(this, &RaycastController::OnPopupClosed);
}

void RaycastController::Enable() {
    State().isActive = true;
    State().onInputActivated.Raise();
}

void RaycastController::Disable() {
    State().isActive = false;
}

bool RaycastController::IsActive() {
    return State().isActive;
}

Event<>& RaycastController::OnInputActivated() {
    return State().onInputActivated;
}

Event<>& RaycastController::OnMovementInputActivated() {
    return State().onMovementInputActivated;
}

void RaycastController::OnPopupOpened(IPopupWindow& /*popupWindow*/, bool /*state*/) {
    State().isPopupOpened = true;
}

void RaycastController::OnPopupClosed(IPopupWindow& /*popupWindow*/, bool /*state*/) {
    State().isPopupOpened = false;
}

bool RaycastController::IsRaycastBlockedByUI() const {
    // The frontmost graphic takes a press: a page, a confirmation, a button or an ad over the board. Such
    // a press belongs to the interface alone.
    if (EventSystem::TookPress()) return true;
    // These cover the board whether or not a graphic of theirs lies under the press.
    const UIMainMenu& menu = UIController::GetPage<UIMainMenu>();
    if (const UINoAdsPopUp* noAds = menu.NoAdsPopUp(); noAds && noAds->IsOpened()) return true;
    if (const auto* profile = menu.ProfileChangePopup(); profile && profile->IsOpened()) return true;
    return UIController::IsBoardCovered() || AddLivesPanel::IsPanelOpened();
}

void RaycastController::EachFrame() {
    const InputState& state = State();
    if (!state.isActive || !Input::WasPointerPressed()) return;
    if (IsRaycastBlockedByUI() || state.isPopupOpened) return;

    Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit || !hit->collider) return;
    auto* clickable = hit->collider->Object().GetComponent<IClickableObject>();
    if (!clickable) return;
    // Outside a game a tap on the board starts one, which needs a life.
    if (GameController::IsGameActive() || LivesManager::Lives() > 0) {
        clickable->OnObjectClicked();
    } else {
        UIController::GetPage<UIMainMenu>().ShowAddLivesPanel();
    }
}

} // namespace Corvane::Stavoro
