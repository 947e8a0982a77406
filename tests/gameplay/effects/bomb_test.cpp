/*
 * Plays small levels through real taps and checks a bomb's count, its defusing and its delayed
 * loss. Each test builds its own board, lets a tapped passenger walk off, then compares the
 * effect's count with the state of input and of the game. Waits are chosen to fall on either side
 * of the loss, so changing them changes what is proved.
 */
#include "gameplay/board/raycast_controller.h"
#include "gameplay/effects/bomb_character_special_effect.h"
#include "gameplay/flow/game_controller.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Bomb, ReachableAtLoadItShowsItsCountAndTheSecondMoveAfterItLosesTheLevelASecondLater) {
    EffectBoard board{Level({"Rb R R G", "B B B G", "Y Y Y G"})};
    auto* bomb = board.EffectAt<BombCharacterSpecialEffect>(0, 0);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->IsTicking());
    EXPECT_EQ(bomb->ShownCount(), "2");

    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(bomb->ShownCount(), "1");

    TapCell(board, {2, 0});
    // Half a second into the countdown input is already off while the game still runs; the next
    // 0.6s brings the total to 1.1s, just past the one-second delay.
    board.Wait(0.5s);
    EXPECT_EQ(bomb->ShownCount(), "0");
    EXPECT_FALSE(RaycastController::IsActive());
    EXPECT_TRUE(GameController::IsGameActive());
    board.Wait(0.6s);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(board.At(0, 0)->SpecialEffect(), nullptr);
}

TEST(Bomb, OneThatIsReachedLaterShowsItsFullCountThenAndCountsFromTheNextMove) {
    EffectBoard board{Level({"R R R G", "Bb B B G", "Y Y Y G"})};
    auto* bomb = board.EffectAt<BombCharacterSpecialEffect>(0, 1);
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->IsTicking());

    // This green does not touch the bomb's cell, so the bomb stays shut in.
    TapCell(board, {3, 0});
    board.Wait(A_MOVE);
    EXPECT_FALSE(bomb->IsTicking());

    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_TRUE(bomb->IsTicking());
    // The move that uncovers it is not counted, so the full 2 is still shown.
    EXPECT_EQ(bomb->ShownCount(), "2");

    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(bomb->ShownCount(), "1");
}

TEST(Bomb, TappingItsPassengerAwayDefusesIt) {
    EffectBoard board{Level({"Rb R R G", "B B B G", "Y Y Y G"})};
    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    TapCell(board, {0, 0});
    // Long enough for a loss to have struck if this second move had still counted against the
    // bomb.
    board.Wait(3s);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(RaycastController::IsActive());
    EXPECT_TRUE(FindComponents<BombCharacterSpecialEffect>(Inactive::Include).empty());
}

TEST(Bomb, ALossStillPendingWhenTheLevelIsLeftDoesNotReachTheNextOne) {
    EffectBoard board{Level({"Rb R R G", "B B B G", "Y Y Y G"})};
    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    TapCell(board, {2, 0});
    board.Wait(0.5s);
    ASSERT_FALSE(RaycastController::IsActive());

    GameController::ReplayLevel();
    board.Wait(2s);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(board.EffectAt<BombCharacterSpecialEffect>(0, 0)->ShownCount(), "2");
}

} // namespace
} // namespace Testing
