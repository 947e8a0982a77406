#include "gameplay/effects/cloak_character_special_effect.h"
#include "gameplay/flow/game_controller.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

float CloakHeight(const CloakCharacterSpecialEffect& cloak) {
    return cloak.GetTransform().Child(0).LocalScale().y;
}

TEST(Cloak, OneThatStartsDownIsClosedAfterTheLoadAndOpensWithTheFirstMoveElsewhere) {
    EffectBoard board{Level({"Bc R R R", "Bo B Y Y", "Y Y . ."})};
    board.Wait(A_MOVE);
    auto* closed = board.EffectAt<CloakCharacterSpecialEffect>(0, 0);
    auto* open = board.EffectAt<CloakCharacterSpecialEffect>(0, 1);
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(closed->IsCloakActive());
    EXPECT_NEAR(CloakHeight(*closed), closed->maxYScale, 0.01f);
    EXPECT_FALSE(open->IsCloakActive());
    EXPECT_NEAR(CloakHeight(*open), open->minYScale, 0.01f);

    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(board.At(0, 0)->ElementType(), LevelElement::Type::Block_Blue) << "refused while closed";

    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_FALSE(closed->IsCloakActive());
    EXPECT_NEAR(CloakHeight(*closed), closed->minYScale, 0.01f);
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(board.At(0, 0), nullptr);
}

TEST(Cloak, WhenOnlyClosedCloaksAreLeftTheLevelIsLostTwoSecondsLater) {
    // The red leaves, and the cloak closes on that move with nobody else on the board.
    EffectBoard board{Level({"R R R Bo", "B B . ."})};
    TapCell(board, {0, 0});
    TapCell(board, {1, 0});
    TapCell(board, {2, 0});
    TapCell(board, {0, 1});
    TapCell(board, {1, 1});
    board.Wait(1s);
    EXPECT_TRUE(GameController::IsGameActive());
    board.Wait(1.2s);
    EXPECT_FALSE(GameController::IsGameActive());
}

TEST(Cloak, TwoInOppositePhasesLoseWhenTheEarlierClosesBeforeTheLaterHasOpened) {
    // After the load the first is open and the second closed. The red's move closes the first while the
    // second, later in the list, still counts as closed.
    EffectBoard board{Level({"Bo Bc R"})};
    TapCell(board, {2, 0});
    board.Wait(2.5s);
    EXPECT_FALSE(GameController::IsGameActive());
}

TEST(Cloak, ALossStillPendingWhenTheLevelIsLeftDoesNotReachTheNextOne) {
    EffectBoard board{Level({"Bo Bc R"})};
    TapCell(board, {2, 0});
    board.Wait(1s);
    GameController::ReplayLevel();
    board.Wait(3s);
    EXPECT_TRUE(GameController::IsGameActive());
}

} // namespace
} // namespace Testing
