// The pages around a level: the menu, the in-level page and its confirmations, both result pages and the
// test ads. The results are reached by playing small boards through the screen.

#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "screens/lives/lives_manager.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// A first launch starts the tutorial level; this leaves it for the menu.
void LeaveForTheMenu(Player& player) {
    player.LeaveTheTutorial();
}

/// Taps the front row and runs until the result page is up.
template <class Page>
void PlayOut(Player& player, LevelData level) {
    LeaveForTheMenu(player);
    StartLevel(player, std::move(level), false);
    player.Wait(0.5s);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}}) {
        TapPassenger(player, cell);
        player.Wait(0.2s);
    }
    EXPECT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Page>(); }, 30s))
        << "the level did not end on its result page";
}

void Win(Player& player) {
    PlayOut<Pellio::UILevelComplete>(player, OneBus());
}

/// The first launch's tutorial level won as it teaches, step by step, with its advice still on the board.
void WinTheTutorial(Player& player) {
    player.Wait(1.5s);
    for (const ElementPosition cell : {ElementPosition{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}, {0, 0}}) {
        TapPassenger(player, cell);
        player.Wait(0.4s);
    }
    EXPECT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Pellio::UILevelComplete>(); }, 30s))
        << "the tutorial level was not won";
    player.Wait(1s);
}

void Lose(Player& player) {
    PlayOut<Pellio::UILevelFailed>(player, NoMatch());
}

} // namespace

std::vector<GalleryState> PageGalleryStates() {
    return {
        {"menu", LeaveForTheMenu},
        {"game", [](Player& player) { player.Wait(1.5s); }},
        {"game_quit",
         [](Player& player) {
             player.Wait(1s);
             player.Tap("Menu");
             player.Wait(0.3s);
         }},
        {"game_restart",
         [](Player& player) {
             player.Wait(1s);
             player.Tap("Replay");
             player.Wait(0.3s);
         }},
        {"level_complete_tutorial", WinTheTutorial},
        {"level_complete_counting",
         [](Player& player) {
             Win(player);
             player.Wait(0.2s);
         }},
        {"level_complete_gauge",
         [](Player& player) {
             Win(player);
             player.Wait(3s);
         }},
        {"level_complete_stopped",
         [](Player& player) {
             Win(player);
             player.Wait(3s);
             player.Tap("Get more");
             player.Wait(0.5s);
         }},
        {"level_complete_video",
         [](Player& player) {
             Win(player);
             player.Wait(3s);
             player.Tap("Get more");
             player.Wait(1.2s);
         }},
        {"level_complete_multiplied",
         [](Player& player) {
             Win(player);
             player.Wait(3s);
             player.Tap("Get more");
             player.Wait(1.2s);
             player.Tap("Get Reward Button");
             player.Wait(0.4s);
         }},
        {"level_failed",
         [](Player& player) {
             Lose(player);
             player.Wait(2s);
         }},
        {"level_failed_no_lives",
         [](Player& player) {
             Lose(player);
             player.Wait(2s);
             while (Corvane::LivesManager::Lives() > 0) Corvane::LivesManager::RemoveLife();
             player.Tap("Replay");
             player.Wait(0.5s);
         }},
        {"settings_menu",
         [](Player& player) {
             LeaveForTheMenu(player);
             player.Tap("Settings");
             player.Wait(0.5s);
         }},
        {"ad_interstitial",
         [](Player& player) {
             player.Wait(41s);
             AdsManager::ShowInterstitial(nullptr, 99, true);
             player.Frame();
         }},
    };
}

} // namespace Testing
