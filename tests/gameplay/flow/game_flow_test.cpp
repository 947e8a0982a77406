#include "screens/game/ui_game.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "tools/replay/board_player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane::Stavoro;

/// The first level of the game as its player meets it, solved.
const std::vector<ElementPosition> FIRST_LEVEL{{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}, {0, 0}};

TEST(GameFlow, AFirstLaunchGoesStraightIntoTheTutorialLevelAndNextPlaysTheLevelAfterIt) {
    Player player;
    EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
    EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
    EXPECT_TRUE(GameController::IsGameActive());
    ASSERT_TRUE(LevelController::IsStageLoaded());
    EXPECT_FALSE(LevelController::LoadedStageData()->tutorialSteps.empty());

    int levelChanges = 0;
    GameController::OnLevelChangedEvent().Add([&] { ++levelChanges; });
    for (const ElementPosition cell : FIRST_LEVEL) {
        Settle(player);
        EXPECT_TRUE(TapCell(player, cell)) << cell.ToString();
    }
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Pellio::UILevelComplete>(); }));
    player.Wait(3s);
    player.Tap("Next");
    ASSERT_TRUE(player.WaitUntil([] { return GameController::IsGameActive(); }));
    EXPECT_EQ(LevelController::DisplayLevelNumber(), 1);
    EXPECT_EQ(LevelController::RealLevelNumber(), 1) << "the second level of the list";
    EXPECT_EQ(levelChanges, 1);
}

TEST(GameFlow, AReviveMakesTheGameActiveOnlyFromTheNextFrame) {
    Player player;
    GameController::LoseGame();
    ASSERT_FALSE(GameController::IsGameActive());
    GameController::Revive();
    EXPECT_FALSE(GameController::IsGameActive());
    player.Frame();
    EXPECT_TRUE(GameController::IsGameActive());
}

} // namespace
} // namespace Testing
