/*
 * Checks how passengers holding hands are posed, leave together and let go. The tests read three
 * things: the animator state of a cell's passenger, the dock's occupants in slot order, and the
 * log message written when a search finds no partner. Groups stand in the front row, so one tap on
 * a member sets the whole group moving.
 */
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/effects/hand_shake_character_special_effect.h"
#include "gameplay/elements/humanoid_character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Type = LevelElement::Type;

// The cell must hold a humanoid passenger, as the cast is used without a check.
NameId PoseAt(const EffectBoard& board, int x, int y) {
    return dynamic_cast<HumanoidCharacterBehavior*>(board.At(x, y))->GetAnimator()->CurrentState();
}

/// The passengers seated in the dock, left to right.
std::vector<BaseCharacterBehavior*> Seated() {
    // Empty slots are skipped, so an index here is a place among the seated and not a slot number.
    std::vector<BaseCharacterBehavior*> seated;
    for (const auto& slot : DockBehavior::Slots())
        if (slot && slot->IsOccupied()) seated.push_back(&slot->GetSlotCase()->Behavior());
    return seated;
}

TEST(HandShake, MembersArePosedByWhereTheirPartnersStand) {
    EffectBoard board{Level({"RH RH RH G", "G G Y Y", "Y Y Y Y"})};
    EXPECT_EQ(PoseAt(board, 0, 0), HandShakeCharacterSpecialEffect::LEFT_ANIMATION);
    EXPECT_EQ(PoseAt(board, 1, 0), HandShakeCharacterSpecialEffect::MIDDLE_ANIMATION);
    EXPECT_EQ(PoseAt(board, 2, 0), HandShakeCharacterSpecialEffect::RIGHT_ANIMATION);
}

TEST(HandShake, TheMiddleOneTappedTakesItsLeftPartnerThenItsRight) {
    EffectBoard board{Level({"RH RH RH G", "G G Y Y", "Y Y Y Y"},
                            {Type::Block_Green, Type::Block_Red, Type::Block_Yellow})};
    // Taken before the tap, because the cells give null as soon as the group leaves.
    auto* left = board.At(0, 0);
    auto* middle = board.At(1, 0);
    auto* right = board.At(2, 0);
    TapCell(board, {1, 0});
    EXPECT_EQ(board.At(0, 0), nullptr);
    EXPECT_EQ(board.At(2, 0), nullptr) << "all leave on the one tap";
    board.Wait(A_MOVE);
    // The tapped one comes first, then left, then right, so the dock order differs from the order
    // on the board.
    const std::vector<BaseCharacterBehavior*> expected{dynamic_cast<BaseCharacterBehavior*>(middle),
                                                       dynamic_cast<BaseCharacterBehavior*>(left),
                                                       dynamic_cast<BaseCharacterBehavior*>(right)};
    EXPECT_EQ(Seated(), expected);
    EXPECT_TRUE(FindComponents<HandShakeCharacterSpecialEffect>(Inactive::Include).empty());
}

TEST(HandShake, AMemberLeftWithoutPartnersLetsGo) {
    EffectBoard board{Level({"RH G G", "G R R"})};
    EXPECT_EQ(board.EffectAt<HandShakeCharacterSpecialEffect>(0, 0), nullptr);
    EXPECT_EQ(board.log.Count("No other guy detected for handshake"), 1);
    EXPECT_EQ(PoseAt(board, 0, 0), HumanoidCharacterBehavior::ANIMATOR_IDLE_ANIMATION);
}

TEST(HandShake, APartnerSearchStillPendingWhenTheLevelIsLeftDoesNotReachTheNextOne) {
    // With no settling time and a single frame, the first load's partner search is still waiting
    // when the level is replayed. Two loads then give one message, from the second; a surviving
    // search would make it two.
    EffectBoard board{Level({"RH G G", "G R R"}), {}, 0s};
    board.Frame();
    GameController::ReplayLevel();
    board.Wait(A_MOVE);
    EXPECT_EQ(board.log.Count("No other guy detected for handshake"), 1);
}

TEST(HandShake, WithRoomForTwoAGroupOfThreeLeavesOneBehindAsAnOrdinaryPassenger) {
    // Two slots for three members: the tapped one and one partner fill the dock, and the member at
    // the far end stays, loses its effect and stands idle.
    EffectBoard board{Level({"RH RH RH", "G G G"}, {RowLetters::G, RowLetters::R}, {.slots = 2})};
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    ASSERT_NE(board.At(2, 0), nullptr);
    EXPECT_EQ(board.At(2, 0)->SpecialEffect(), nullptr);
    EXPECT_EQ(PoseAt(board, 2, 0), HumanoidCharacterBehavior::ANIMATOR_IDLE_ANIMATION);
    EXPECT_EQ(Seated().size(), 2);
}

} // namespace
} // namespace Testing
