/*
 * Handles the app coming back from the background through one component registered in per-launch
 * state. WhenPaused spots the return and runs ExecuteOnAppFocus, which counts the session, tries
 * an interstitial and leaves a delayed routine to decide about the daily popups. A component that
 * is not the registered one ignores pause notices.
 */
#include "monetisation/services/app_foreground_transitions.h"

#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/promo/promo_preferences.h"
#include "platform/core/launch.h"
#include "platform/scene/game_object.h"
#include "screens/menu/ui_main_menu.h"

namespace Pellio {
namespace {

struct ForegroundState {
    Ref<AppForegroundTransitions> instance;
};

ForegroundState& State() {
    return Launch::State<ForegroundState>();
}

} // namespace

AppForegroundTransitions& AppForegroundTransitions::Instance() {
    ForegroundState& state = State();
    if (!state.instance) {
        GameObject& object = GameObject::Create("AppForegroundTransitions");
        object.KeepAcrossScenes();
        // AddComponent has to run WhenCreated before it returns: that is where the instance is
        // registered, and the return below dereferences it.
        object.AddComponent<AppForegroundTransitions>();
    }
    return *state.instance;
}

void AppForegroundTransitions::WhenCreated() {
    ForegroundState& state = State();
    if (state.instance && state.instance.Get() != this) {
        Destroy(Object());
        return;
    }
    state.instance = *this;
    PopupPreferenceManager::RecordInstallTimeIfNeeded();
    canShowPopupOnAppInit = true;
}

void AppForegroundTransitions::WhenPaused(bool paused) {
    if (State().instance.Get() != this) return;
    // Tested before the flag is updated, so only a change from background to foreground counts as
    // a return. A repeated resume notice still raises the event below.
    if (!paused && !isInForeground) ExecuteOnAppFocus();
    isInForeground = !paused;
    OnAppForegroundChange.Raise(isInForeground);
}

void AppForegroundTransitions::ExecuteOnAppFocus() {
    PopupPreferenceManager::IncrementSessionCount();
    if (!UIController::IsHomePagesDisplayed()) return;
    const bool showing =
        AdsManager::ShowInterstitialWithStatus(nullptr, Stavoro::LevelController::GetCurrentLevelNumber());
    // A second return within the wait replaces the first check rather than adding one.
    popupCheck.Stop();
    popupCheck = StartRoutine(CheckPopupsAfterReturn(showing));
}

Routine AppForegroundTransitions::CheckPopupsAfterReturn(bool interstitialShowing) {
    co_await WaitForSeconds(POPUP_CHECK_DELAY);
    if (interstitialShowing) co_return;
    // With the limit at 3, an interstitial closed 2 or exactly 3 seconds ago ends the check; one
    // closed 4 seconds ago lets the popups through.
    if (AdsManager::GetInterstitialClosedDelay() <= INTERSTITIAL_CLOSED_DELAY_IN_SECONDS) co_return;
    if (auto* menu = UIController::TryGetPage<Corvane::UIMainMenu>()) menu->ShowDailyPopups(0);
}

void AppForegroundTransitions::WhenDestroyed() {
    // A duplicate that WhenCreated destroys must not clear the registration of the component that
    // stays.
    if (State().instance.Get() == this) State().instance = nullptr;
}

} // namespace Pellio
