// The level map behind the menu: at the start of the road, and further up it with passed, current and
// locked stops on the screen.

#include "framework/save/save_controller.h"
#include "gameplay/flow/game_controller.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

/// Opens the game on the menu of a player whose furthest level is `level` (0-based).
std::function<void(Player&)> MenuAtLevel(int level) {
    return [level](Player& player) {
        for (int* number :
             {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
              &GameController::Save().MaxReachedLevelIndex})
            *number = level;
        SaveController::Save(true);
        SaveController::WaitForWrites();
        player.CrashAndRelaunch();
        player.Wait(1s);
    };
}

} // namespace

std::vector<GalleryState> MapGalleryStates() {
    return {
        {"map_start", MenuAtLevel(1)},
        {"map_later", MenuAtLevel(15)},
    };
}

} // namespace Testing
