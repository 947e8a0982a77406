/*
 * Checks the two effects that hold a passenger in place: ice, which thaws by moves, and rope,
 * which loosens as neighbours leave. The difference shows with a spawner, whose release is no move
 * for the ice yet does count for the rope. Tests tap a cell, wait for the move to finish, then
 * read the effect's stage or find it gone. A held passenger is also tapped, to prove that the tap
 * is refused.
 */
#include "gameplay/effects/ice_character_special_effect.h"
#include "gameplay/effects/rope_character_special_effect.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// False both for an empty cell and for one taken by another type, so a refilled cell is not
// mistaken for the passenger staying.
bool IsOnItsCell(const EffectBoard& board, int x, int y, LevelElement::Type type) {
    const LevelElementBehavior* element = board.At(x, y);
    return element && element->ElementType() == type;
}

TEST(Ice, InTheFrontRowsItCracksAtTheFirstMoveAnywhereAndFreesThreeMovesAfter) {
    EffectBoard board{Level({"Ri G G G", "B B B Y", "Y Y R R", "B R G Y"})};
    auto* ice = board.EffectAt<IceCharacterSpecialEffect>(0, 0);
    ASSERT_NE(ice, nullptr);
    EXPECT_FALSE(ice->HasIceStartedBreaking());

    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_TRUE(IsOnItsCell(board, 0, 0, LevelElement::Type::Block_Red)) << "refused while frozen";
    EXPECT_EQ(ice->StageIndex(), 0) << "a refused tap is no move";

    // Three moves run through the thaw: stage 0 becomes 1, then 2, still frozen, and the third
    // removes the effect.
    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(ice->StageIndex(), 1);
    TapCell(board, {2, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(ice->StageIndex(), 2);
    EXPECT_FALSE(ice->CanMove());
    TapCell(board, {3, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(board.EffectAt<IceCharacterSpecialEffect>(0, 0), nullptr);

    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_FALSE(IsOnItsCell(board, 0, 0, LevelElement::Type::Block_Red));
}

TEST(Ice, FurtherBackItStartsToThawInTheMoveThatReachesIt) {
    // The middle column is empty in front of the ice, so it has a way out from the start and
    // reaches stage 1 without a tap.
    EffectBoard board{Level({"R . G", "B . G", "Y . G", "B Gi G", "Y B G"})};
    auto* ice = board.EffectAt<IceCharacterSpecialEffect>(1, 3);
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->HasIceStartedBreaking()) << "reachable at the load";
    EXPECT_EQ(ice->StageIndex(), 1);
}

TEST(Ice, AReleaseFromASpawnerIsNoMove) {
    LevelData level = Level({"R Ri G", "S B G"});
    // The spawner sits behind the red at the front and refills that cell once it leaves. One wait
    // thus covers a move and a release, but the stage rises by one.
    level.spawnerData = {{.elementPosition = {0, 1},
                          .direction = Direction::Forward,
                          .spawnQueue = {LevelElement::Type::Block_Red}}};
    EffectBoard board{level};
    auto* ice = board.EffectAt<IceCharacterSpecialEffect>(1, 0);
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(ice->StageIndex(), 1) << "the tap is a move; the release that follows is not";
}

TEST(Rope, AnR2IsShortenedByTheFirstNeighbourToLeaveAndFreedByTheSecond) {
    EffectBoard board{Level({"R B2 G", "Y Y Y"})};
    auto* rope = board.EffectAt<RopeR2SpecialEffect>(1, 0);
    ASSERT_NE(rope, nullptr);
    // The rope's neighbours are the red, the green and the yellow behind it. The red's leaving
    // shortens it and the green's removes it.
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_TRUE(rope->IsShortened());
    EXPECT_FALSE(rope->CanMove());

    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_TRUE(IsOnItsCell(board, 1, 0, LevelElement::Type::Block_Blue)) << "refused while tied";

    TapCell(board, {2, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(board.EffectAt<RopeR2SpecialEffect>(1, 0), nullptr);
}

TEST(Rope, AnR1FreedByTheNeighbourThatLeavesMayBeTappedInTheSameFrame) {
    EffectBoard board{Level({"R B1 G", "Y Y Y"})};
    // No wait between the taps: the rope must already be gone when the second one lands.
    TapCell(board, {0, 0});
    TapCell(board, {1, 0});
    board.Wait(A_MOVE);
    EXPECT_FALSE(IsOnItsCell(board, 1, 0, LevelElement::Type::Block_Blue));
}

TEST(Rope, ASpawnersReleaseCountsForItThoughItIsNoMove) {
    // The spawner refills the red's cell, so the green's leaving only brings the count back to one.
    LevelData level = Level({"R B2 G", "S Y Y"});
    // The count goes from 2 to 1 as the red leaves, back to 2 as the yellow steps in, and to 1 as
    // the green leaves.
    level.spawnerData = {{.elementPosition = {0, 1},
                          .direction = Direction::Forward,
                          .spawnQueue = {LevelElement::Type::Block_Yellow}}};
    EffectBoard board{level};
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    // Without the release having happened, the final check would prove nothing about it.
    ASSERT_TRUE(IsOnItsCell(board, 0, 0, LevelElement::Type::Block_Yellow));
    TapCell(board, {2, 0});
    board.Wait(A_MOVE);
    // Had the release not counted, two departures would have freed the passenger and this would be
    // null.
    auto* rope = board.EffectAt<RopeR2SpecialEffect>(1, 0);
    ASSERT_NE(rope, nullptr);
    EXPECT_FALSE(rope->CanMove());
}

} // namespace
} // namespace Testing
