/*
 * Loads small levels into the real game and checks what loading does to their data: slot counts
 * and bomb counts are filled in or limited, special effects may be dropped, and broken levels are
 * reported. Each test starts a level through a Player, then reads the dock, the board's elements
 * or the log.
 */
#include "gameplay/difficulty/game_difficulty.h"
#include "gameplay/effects/element_special_effect.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane::Stavoro;

TEST(LevelLoad, ALevelAskingForNoSlotsOrMoreThanTheDockHasGetsTheDocksOwnCount) {
    Player player;
    const int all = DockBehavior::Instance()->defaultSlotsCount;
    // Asking for 3 gives 3, while 0 and two more than the dock has both give the full count.
    for (const auto& [asked, shown] : {std::pair{0, all}, {3, 3}, {all, all}, {all + 2, all}}) {
        StartLevel(player, Level({"R"}, {}, {.slots = asked}), false);
        EXPECT_EQ(int(DockBehavior::Slots().size()), shown) << asked << " asked";
    }
}

TEST(LevelLoad, ABombWithoutACountStartsAtTwo) {
    Player player;
    StartLevel(player, Level({"R Rb0 Rb5"}), false);
    // Rb0 carries no count and gets 2; Rb5 shows that a count that is given is kept.
    EXPECT_EQ(LevelController::GetLevelElement({1, 0})->bombCountDown, 2);
    EXPECT_EQ(LevelController::GetLevelElement({2, 0})->bombCountDown, 5);
}

TEST(LevelLoad, WithEffectsSwitchedOffOnlyReservedSeatsStayAndTheOthersStayDroppedForTheRun) {
    Player player;
    // A run of losses on later levels, so that the switch turns the effects off for the first.
    for (int level = 2; level < 12; ++level)
        GameDifficulty::UpdateLevelStatus(level, int(GameDifficulty::WIN_STATUS::LOSE));

    StartLevel(player, Level({"Rr Ri"}), false);
    ASSERT_TRUE(LevelController::IsDisableSpecialEffects());
    EXPECT_TRUE(IsReservedEffect(LevelController::GetLevelElement({0, 0})->SpecialEffect()));
    EXPECT_FALSE(LevelController::GetLevelElement({1, 0})->SpecialEffect());
    // Only one of the two passengers loses its effect, so one message is expected.
    EXPECT_EQ(player.log.Count("Special effects are disabled for this level"), 1);

    // The replay loads the same level data, from which the first load already removed the effect,
    // so there is nothing left to drop or to log.
    GameController::ReplayLevel();
    player.Frame();
    EXPECT_FALSE(LevelController::GetLevelElement({1, 0})->SpecialEffect());
    EXPECT_EQ(player.log.Count("Special effects are disabled for this level"), 1)
        << "the level already says None";
}

TEST(LevelLoad, ALevelMadeInCodeThatBreaksTheBoardsPromisesIsReportedWhereItLoadsInSanitizedBuilds) {
#ifndef STAVORO_SANITIZED
    // GTEST_SKIP returns from the test, so the lines below are compiled in every build but run
    // only in sanitized ones.
    GTEST_SKIP() << "invariants run in sanitized builds";
#endif
    Player player;
    // A spawner with no settings: a level file with one is refused when read.
    StartLevel(player, Level({"S R R R"}), false);
    EXPECT_EQ(player.log.TakeErrors("the level to load: spawnerData"), 1);
    EXPECT_EQ(player.log.TakeErrors("KeepsTheBoardsPromises"), 1);
}

} // namespace
} // namespace Testing
