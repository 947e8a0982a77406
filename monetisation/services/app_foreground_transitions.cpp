#include "monetisation/services/app_foreground_transitions.h"

#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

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
    canShowPopupOnAppInit = true;
}

void AppForegroundTransitions::WhenPaused(bool paused) {
    if (State().instance.Get() != this) return;
    if (!paused && !isInForeground) ExecuteOnAppFocus();
    isInForeground = !paused;
    OnAppForegroundChange.Raise(isInForeground);
}

void AppForegroundTransitions::ExecuteOnAppFocus() {
    if (!UIController::IsHomePagesDisplayed()) return;
    // The daily popups, which would be offered when no interstitial shows, are not part of this game yet.
    AdsManager::ShowInterstitialWithStatus(nullptr, Stavoro::LevelController::GetCurrentLevelNumber());
}

void AppForegroundTransitions::WhenDestroyed() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

} // namespace Pellio
