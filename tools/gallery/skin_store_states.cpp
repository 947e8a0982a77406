// The skin store's two tabs, and a level dressed in each environment.

#include "framework/currency/currencies_controller.h"
#include "framework/skins/skins_controller.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

void OpenStore(Player& player) {
    player.LeaveTheTutorial();
    CurrenciesController::Set(CurrencyType::Coins, 320);
    player.Tap("Skins");
    player.Wait(1.5s);
}

void OpenBusTab(Player& player) {
    OpenStore(player);
    player.Tap("tab_bus");
    player.Wait(1.5s);
}

/// The level behind the menu, dressed in the chosen skin as the store would leave it, then played.
GalleryState LevelIn(std::string skin) {
    return {"level_" + skin, [skin](Player& player) {
                player.LeaveTheTutorial();
                SkinsController::Instance()->UnlockSkin(skin, true);
                player.Wait(0.5s);
                player.Tap("Tap to play");
                player.Wait(4s);
            }};
}

} // namespace

std::vector<GalleryState> SkinStoreGalleryStates() {
    return {
        {"skin_store_world", OpenStore}, {"skin_store_bus", OpenBusTab}, LevelIn("environment_town"),
        LevelIn("environment_beach"),    LevelIn("environment_snow"),    LevelIn("bus_double_decker"),
        LevelIn("bus_monster"),
    };
}

} // namespace Testing
