// The board in each of its three framings, a passenger on its way off, and the board at rest.

#include "tools/gallery/gallery.h"
#include "tools/replay/board_player.h"

namespace Testing {
namespace {

/// Plays the shipped level with that number (from 1) as the only level.
void ShowLevel(Player& player, int number) {
    LevelData level = LevelController::Instance()->database.levels.at(size_t(number - 1));
    StartLevel(player, std::move(level), false);
    player.Wait(2.5s);
}

} // namespace

std::vector<GalleryState> BoardStates() {
    return {
        {"board_standard", [](Player& player) { ShowLevel(player, 35); }},
        {"board_large", [](Player& player) { ShowLevel(player, 73); }},
        {"board_extra_large", [](Player& player) { ShowLevel(player, 100); }},
        {"board_walk_off",
         [](Player& player) {
             ShowLevel(player, 2);
             TapCell(player, {0, 0});
             TapCell(player, {3, 0});
             player.Wait(0.15s);
         }},
    };
}

} // namespace Testing
