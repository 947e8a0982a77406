// The store page, its packs, the test store's sheet and the no-ads popup. Draw them with --size 540x1170
// too, for the taller phones.

#include "monetisation/iap/iap_manager.h"
#include "platform/desktop/local_store.h"
#include "platform/ui/controls/scroll_rect.h"
#include "scenes/store/test_purchase_sheet.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

PlayerSetup WithTestStore() {
    return {.beforeLaunch = [] {
        auto store = std::make_shared<LocalStore>(LocalStore::LoadCatalogue("shop_test_store.json"));
        store->askBuyer = Scenes::AskTestPurchase;
        Services::Provide<StoreService>(store);
    }};
}

void OpenStore(Player& player) {
    player.LeaveTheTutorial();
    player.Tap("Store");
    player.Wait(1.5s);
}

/// Scrolls the list so that `fraction` of its travel is behind, 0 being the top.
void ScrollStore(Player& player, float fraction) {
    for (ScrollRect* scroll : FindComponents<ScrollRect>())
        if (scroll->Object().name == "Offers") scroll->SetVerticalNormalizedPosition(1 - fraction);
    player.Wait(0.2s);
}

} // namespace

std::vector<GalleryState> StoreGalleryStates() {
    const auto scrolled = [](float fraction) {
        return [fraction](Player& player) {
            OpenStore(player);
            ScrollStore(player, fraction);
        };
    };
    return {
        {"store_top", OpenStore, WithTestStore()},
        {"store_no_ads", scrolled(0.25f), WithTestStore()},
        {"store_middle", scrolled(0.5f), WithTestStore()},
        {"store_power_ups", scrolled(0.75f), WithTestStore()},
        {"store_bottom", scrolled(1), WithTestStore()},
        {"store_purchase_sheet",
         [](Player& player) {
             OpenStore(player);
             player.Tap("Buy TodaysPack");
             player.Wait(0.3s);
         },
         WithTestStore()},
        {"no_ads_popup",
         [](Player& player) {
             player.LeaveTheTutorial();
             player.Tap("No ads");
             player.Wait(1s);
         },
         WithTestStore()},
    };
}

} // namespace Testing
