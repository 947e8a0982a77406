#include "monetisation/popups/pop_up_manager.h"

#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "screens/lives/lives_widgets.h"

namespace Pellio {
namespace {

struct PopUpManagerState {
    Ref<PopUpManager> instance;
};

PopUpManagerState& State() {
    return Launch::State<PopUpManagerState>();
}

} // namespace

PopUpManager* PopUpManager::Instance() {
    return State().instance.Get();
}

void PopUpManager::WhenCreated() {
    if (State().instance && State().instance.Get() != this) {
        Destroy(Object());
        return;
    }
    State().instance = this;
    if (!popupDatabaseSO) {
        Log::Error("The popup manager has no popup database, so no daily popup will show.");
        return;
    }
    if (auto* cross = dynamic_cast<CrossPromotionAppsInfo*>(
            popupDatabaseSO->GetPopupInfoByType(PopupTypeEnum::Cross_promotion)))
        crossPromoPopupHandler = std::make_unique<CrossPromoPopupHandler>(*cross);
    if (auto* shop = dynamic_cast<ShopPromotionPopUps*>(
            popupDatabaseSO->GetPopupInfoByType(PopupTypeEnum::Shop_item_promotion)))
        shopItemPromoHandler = std::make_unique<ShopItemPromoHandler>(*shop);
}

void PopUpManager::WhenDestroyed() {
    if (State().instance.Get() == this) State().instance = {};
}

void PopUpManager::CheckAndShowPopup(float delay) {
    // A newer check replaces one still waiting, so that one menu show never brings two popups.
    pendingCheck.Stop();
    pendingCheck = StartRoutine(CheckAfter(delay));
}

Routine PopUpManager::CheckAfter(float delay) {
    co_await WaitForSeconds(delay + DELAY_IN_SECONDS);
    if (AdsManager::IsFullScreenAdShowing()) co_return;
    // The menu may have gone meanwhile: a popup over a level would stop play.
    if (Corvane::GameController::IsGameActive() || !UIController::IsHomePagesDisplayed()) {
        Log::Info("The daily popup waits for the menu: a level began meanwhile.");
        co_return;
    }
    ShowPopup();
}

bool PopUpManager::IsAnyPopupOpen() {
    return UIController::IsAnyPopupWindowOpened() || Corvane::AddLivesPanel::IsPanelOpened();
}

void PopUpManager::ShowPopup() {
    // A daily popup never covers another popup, its own kind included: a return to the foreground
    // checks again while the first may still be up.
    if (IsAnyPopupOpen()) {
        Log::Info("A popup is open, so no daily popup is shown over it.");
        return;
    }
    if (crossPromoPopupHandler && crossPromoPopupHandler->ShowPopup()) return;
    if (shopItemPromoHandler) shopItemPromoHandler->ShowPopup();
}

} // namespace Pellio
