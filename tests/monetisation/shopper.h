#pragma once

// The shipped game with the test store, for the tests of purchases.

#include "framework/currency/currencies_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/iap/iap_manager.h"
#include "platform/core/files.h"
#include "platform/desktop/local_store.h"
#include "scenes/store/test_purchase_sheet.h"
#include "screens/menu/ui_main_menu.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {

/// What outlives each launch of a `Shopper`; a base, so that it exists before the first launch.
struct ShopperState {
    std::shared_ptr<std::shared_ptr<LocalStore>> store = std::make_shared<std::shared_ptr<LocalStore>>();
    std::shared_ptr<bool> deleteSave = std::make_shared<bool>(false);
};

/// The shipped game with the test store, whose receipts and faults outlive a relaunch.
class Shopper : private ShopperState, public Player {
public:
    /// With `dailyPopups`, the menu offers its promotions as in the shipped game.
    explicit Shopper(bool dailyPopups = false) : Player(Setup(dailyPopups)) {
        EXPECT_TRUE(WaitUntil([] { return IAPManager::IsInitialized(); }));
    }

    std::shared_ptr<LocalStore>& Store() { return *store; }

    /// The next launch starts as a new install would, but for the store's receipts.
    void DeleteSaveBeforeNextLaunch() { *deleteSave = true; }

    void Relaunch() {
        RelaunchAfter(1s);
        ASSERT_TRUE(WaitUntil([] { return IAPManager::IsInitialized(); }));
    }

    /// Waits until the store has answered and the panel has shown how the payment ended and closed.
    void BuyOnTheSheet(ProductKeyType key) {
        IAPManager::BuyProduct(key);
        Frame();
        Tap("Buy");
        Wait(2s);
    }

private:
    PlayerSetup Setup(bool dailyPopups) {
        return {.beforeLaunch =
                    [store = store, deleteSave = deleteSave] {
                        if (*deleteSave) Files::Delete(Files::PersistentPath("save"));
                        *deleteSave = false;
                        if (!*store)
                            *store = std::make_shared<LocalStore>(
                                LocalStore::LoadCatalogue("shop_test_store.json"));
                        (*store)->askBuyer = Scenes::AskTestPurchase;
                        Services::Provide<StoreService>(*store);
                    },
                .dailyPopups = dailyPopups};
    }
};

/// A first launch goes straight into the tutorial level; the menu is behind its quit.
inline void ToMenu(Player& player) {
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1s);
    ASSERT_TRUE(UIController::IsDisplayed<UIMainMenu>());
}

inline int Coins() {
    return CurrenciesController::Get(CurrencyType::Coins);
}

} // namespace Testing
