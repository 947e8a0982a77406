/*
 * Tests the record of recent wins and losses that decides whether a level is played without
 * special effects. UpdateLevelStatus stores results, and IsDisableSpecialEffects looks at the
 * recent ones, then keeps its answer for that level. Both records are limited in size and survive
 * a relaunch, and two preferences can change how many results count and how many losses are
 * needed. The order of calls matters, since a result or a decision for a level holds once it is
 * made.
 */
#include "gameplay/difficulty/game_difficulty.h"
#include "platform/core/preferences.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::GameDifficulty;
using Platform::Preferences;

// The record stores results as plain integers, so the enum values are converted once here.
constexpr int WIN = static_cast<int>(GameDifficulty::WIN_STATUS::WIN);
constexpr int LOSE = static_cast<int>(GameDifficulty::WIN_STATUS::LOSE);

TEST(GameDifficulty, ANewPlayerAlwaysPlaysWithEffects) {
    Stage stage;
    EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(1));
    EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(2));
}

TEST(GameDifficulty, TwoRecentLossesSwitchTheNextLevelOffAndItsRetriesKeepTheDecision) {
    Stage stage;
    GameDifficulty::UpdateLevelStatus(5, WIN);
    GameDifficulty::UpdateLevelStatus(6, LOSE);
    EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(7)) << "one loss is not enough";
    GameDifficulty::UpdateLevelStatus(7, LOSE);

    // This first question for level 8 makes the decision, from the losses on levels 6 and 7, and
    // later questions repeat it.
    EXPECT_TRUE(GameDifficulty::IsDisableSpecialEffects(8));
    GameDifficulty::UpdateLevelStatus(8, LOSE);
    EXPECT_TRUE(GameDifficulty::IsDisableSpecialEffects(8)) << "the retry keeps the first load's decision";

    // A level that already had its result, played with effects, keeps them whatever came since.
    EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(5));
}

TEST(GameDifficulty, OnlyTheFirstResultOfANewerLevelIsRecorded) {
    Stage stage;
    GameDifficulty::UpdateLevelStatus(12, LOSE);
    // Level 12 already has its result, so the win is ignored; level 3 is ignored because it is
    // older than the newest one recorded.
    GameDifficulty::UpdateLevelStatus(12, WIN);
    GameDifficulty::UpdateLevelStatus(3, LOSE);
    EXPECT_EQ(GameDifficulty::LevelStatusMap(), (std::map<int, int>{{12, LOSE}}));
}

TEST(GameDifficulty, KeepsTheRecentResultsAndDecisionsWithinTheirLimits) {
    Stage stage;
    for (int level = 1; level <= 9; ++level) GameDifficulty::UpdateLevelStatus(level, WIN);
    const auto& results = GameDifficulty::LevelStatusMap();
    ASSERT_EQ(results.size(), 8u);
    // Nine results went in and eight are kept, so level 1, the lowest, was dropped.
    EXPECT_EQ(results.begin()->first, 2);

    for (int level = 1; level <= 21; ++level) GameDifficulty::UpdateLevelWithSpecialEffects(level, false);
    const auto& decisions = GameDifficulty::LevelWithSpecialEffects();
    ASSERT_EQ(decisions.size(), size_t{GameDifficulty::MAX_LEVELS_TO_SAVE});
    // With 21 decisions made and level 2 now the lowest, exactly one was dropped, which puts the
    // limit at 20.
    EXPECT_EQ(decisions.begin()->first, 2);
}

TEST(GameDifficulty, TheRecordsSurviveARelaunch) {
    Stage stage;
    GameDifficulty::UpdateLevelStatus(1, LOSE);
    GameDifficulty::UpdateLevelStatus(2, LOSE);
    stage.RelaunchAfter();
    EXPECT_TRUE(GameDifficulty::IsDisableSpecialEffects(3));
    EXPECT_EQ(GameDifficulty::LevelStatusMap().size(), 2u);
}

// Remote values come from outside; ones that make no sense fall back to the defaults rather than
// emptying the record forever or switching every level off.
TEST(GameDifficulty, RemoteValuesOfZeroOrLessFallBackToTheDefaults) {
    for (const int remote : {0, -1, -100}) {
        // A new stage for each value keeps one round's results and decisions out of the next.
        Stage stage;
        Preferences::SetInt("TOTAL_GAMES_FOR_DIFFICULTY_KEY", remote);
        Preferences::SetInt("GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY", remote);
        GameDifficulty::UpdateLevelStatus(1, WIN);
        GameDifficulty::UpdateLevelStatus(2, LOSE);
        EXPECT_EQ(GameDifficulty::LevelStatusMap().size(), 2u) << remote;
        // One loss is below the default of two. A limit of zero or less taken as it stands would
        // already be met here.
        EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(3)) << remote;
        GameDifficulty::UpdateLevelStatus(3, LOSE);
        EXPECT_TRUE(GameDifficulty::IsDisableSpecialEffects(4)) << remote;
    }
}

TEST(GameDifficulty, FollowsPositiveRemoteValues) {
    Stage stage;
    // Two results are kept and one loss among them is enough.
    Preferences::SetInt("TOTAL_GAMES_FOR_DIFFICULTY_KEY", 2);
    Preferences::SetInt("GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY", 1);
    GameDifficulty::UpdateLevelStatus(1, LOSE);
    GameDifficulty::UpdateLevelStatus(2, WIN);
    GameDifficulty::UpdateLevelStatus(3, WIN);
    // The third result pushes out level 1, and with it the only loss.
    EXPECT_EQ(GameDifficulty::LevelStatusMap(), (std::map<int, int>{{2, WIN}, {3, WIN}}));
    EXPECT_FALSE(GameDifficulty::IsDisableSpecialEffects(4)) << "the loss has left the window";
    GameDifficulty::UpdateLevelStatus(4, LOSE);
    // The window now holds the win on level 3 and the loss on level 4, and that one loss switches
    // the effects off.
    EXPECT_TRUE(GameDifficulty::IsDisableSpecialEffects(5));
}

} // namespace
} // namespace Testing
