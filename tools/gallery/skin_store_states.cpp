// The skin store's two tabs, and a level dressed in each environment.

#include "framework/currency/currencies_controller.h"
#include "framework/skins/skins_controller.h"
#include "gameplay/levels/level_files.h"
#include "tools/gallery/gallery.h"
#include "tools/replay/board_player.h"

namespace Testing {
namespace {

void OpenStore(Player& player) {
    player.Wait(1s);
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1.5s);
    CurrenciesController::Set(CurrencyType::Coins, 320);
    player.Tap("Skins");
    player.Wait(1.5s);
}

void OpenBusTab(Player& player) {
    OpenStore(player);
    player.Tap("tab_bus");
    player.Wait(1.5s);
}

/// A busy board in the chosen environment, with a bus at the stop and passengers in the dock.
GalleryState LevelIn(std::string skin) {
    return {"level_" + skin, [skin](Player& player) {
                player.Wait(1s);
                SkinsController::Instance()->UnlockSkin(skin, true);
                player.Wait(0.5s);
                for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}}) TapCell(player, cell);
                player.Wait(2s);
            }};
}

} // namespace

std::vector<GalleryState> SkinStoreGalleryStates() {
    return {
        {"skin_store_world", OpenStore}, {"skin_store_bus", OpenBusTab}, LevelIn("environment_town"),
        LevelIn("environment_beach"),    LevelIn("environment_snow"),
    };
}

} // namespace Testing
