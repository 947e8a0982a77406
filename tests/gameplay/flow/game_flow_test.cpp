/*
 * Starts the real game through a simulated player and checks how one level leads to another:
 * launch, win, loss, revive, relaunch and play past the end of the list. Taps go in through the
 * Player, while results are read from the static controllers and from the live save. A launch
 * loads a level by itself, so the tests begin with the game already running. State changes may
 * need frames to show, which is why waits stand between an action and its check.
 */
#include "framework/save/save_controller.h"
#include "screens/game/ui_game.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"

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

    // Subscribed after the launch, so the count covers only the step from the first level to the
    // next.
    int levelChanges = 0;
    GameController::OnLevelChangedEvent().Add([&] { ++levelChanges; });
    for (const ElementPosition cell : FIRST_LEVEL) {
        // The wait comes before the tap, so a passenger set off by the previous tap does not
        // disturb this one.
        Settle(player);
        EXPECT_TRUE(TapCell(player, cell)) << cell.ToString();
    }
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Pellio::UILevelComplete>(); }));
    // The page counts as displayed early; the pause gives its buttons time to appear before the
    // tap.
    player.Wait(3s);
    player.Tap("Next");
    ASSERT_TRUE(player.WaitUntil([] { return GameController::IsGameActive(); }));
    // Both numbers count from zero, so the second level reads 1.
    EXPECT_EQ(LevelController::DisplayLevelNumber(), 1);
    EXPECT_EQ(LevelController::RealLevelNumber(), 1) << "the second level of the list";
    EXPECT_EQ(levelChanges, 1);
}

TEST(GameFlow, AReviveMakesTheGameActiveOnlyFromTheNextFrame) {
    Player player;
    GameController::LoseGame();
    ASSERT_FALSE(GameController::IsGameActive());
    GameController::Revive();
    // Checked before a frame has run: code that revives and asks in the same frame still sees an
    // inactive game.
    EXPECT_FALSE(GameController::IsGameActive());
    player.Frame();
    EXPECT_TRUE(GameController::IsGameActive());
}

TEST(GameFlow, ASaveThatNeverKeptTheFurthestLevelTakesTheCurrentOneAtLaunch) {
    Player player;
    // A reference to the live save, so the assignments below change what the relaunch will read.
    // With 0 kept as the furthest level and 12 as the current one, the launch must raise the
    // furthest to 12 and leave the current one alone.
    LevelSave& save = GameController::Save();
    save.MaxReachedLevelIndex = 0;
    save.DisplayLevelNumber = save.RealLevelNumber = 12;
    SaveController::MarkAsSaveIsRequired();
    player.RelaunchAfter();
    EXPECT_EQ(LevelController::MaxReachedLevelIndex(), 12);
    EXPECT_EQ(LevelController::DisplayLevelNumber(), 12);
}

TEST(GameFlow, PastTheListEveryRetryPlaysTheDrawnLevelAndAWinEndsTheDraw) {
    Player player;
    // Levels of one board, told apart by their rewards.
    constexpr int LEVELS = 6;
    constexpr int REWARD = 100;
    std::vector<LevelData> levels;
    // The rewards run from 100 to 105, so a reward names its level: index 4 pays 104.
    for (int i = 0; i < LEVELS; ++i) levels.push_back(Level({"R R R"}, {}, {.coins = REWARD + i}));
    LevelController::Instance()->database.levels = levels;
    // Past the list, and at no level that opens a power-up and presents it.
    constexpr int PAST_THE_END = 20;
    GameController::LoadLevel(PAST_THE_END);
    ASSERT_TRUE(player.WaitUntil([] { return GameController::IsGameActive(); }));
    const LevelSave& save = GameController::Save();
    ASSERT_TRUE(save.IsPlayingRandomLevel);
    // Copied as a number, because save is a reference and would follow a new draw.
    const int drawn = save.RealLevelNumber;

    for (int retry = 0; retry < 4; ++retry) {
        // Retries 0 and 2 replay, 1 and 3 load the same index again; neither way may draw anew.
        if (retry % 2 == 0)
            GameController::ReplayLevel();
        else
            GameController::LoadLevel(PAST_THE_END);
        player.Frame();
        EXPECT_EQ(save.RealLevelNumber, drawn) << "retry " << retry;
        EXPECT_EQ(LevelController::CurrentReward(), REWARD + drawn) << "retry " << retry;
    }

    player.Wait(0.5s);
    // The board is one row of three reds, so three taps win it. The display number then moves from
    // 20 to 21.
    for (int x = 0; x < 3; ++x) TapCell(player, {x, 0});
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Pellio::UILevelComplete>(); }));
    EXPECT_FALSE(save.IsPlayingRandomLevel);
    EXPECT_EQ(save.DisplayLevelNumber, PAST_THE_END + 1);
}

} // namespace
} // namespace Testing
