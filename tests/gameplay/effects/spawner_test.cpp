#include "gameplay/flow/game_controller.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Type = LevelElement::Type;

/// A spawner behind the exit row's first cell, with the queue given.
LevelData SpawnerLevel(std::vector<Type> queue, Direction direction = Direction::Forward) {
    LevelData level = Level({". G G", "S Y Y"});
    level.spawnerData = {{.elementPosition = {0, 1}, .direction = direction, .spawnQueue = std::move(queue)}};
    std::vector<Type> buses{Type::Block_Green, Type::Block_Yellow};
    level.busSpawnQueue = buses;
    return level;
}

SpawnerElementBehavior& SpawnerOf(const EffectBoard& board) {
    return *dynamic_cast<SpawnerElementBehavior*>(board.At(0, 1));
}

TEST(Spawner, ReleasesItsQueueLastFirstWheneverTheFrontCellIsFree) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue, Type::Block_Red})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Red);
    EXPECT_EQ(spawner.amountText->GetText(), "2");

    board.TapCell(0, 0);
    board.Settle();
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
    EXPECT_EQ(spawner.amountText->GetText(), "1");
}

TEST(Spawner, APassengerTakenBackIsTheNextReleased) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    ASSERT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
    spawner.ReturnToSpawner();
    EXPECT_EQ(spawner.SpawnQueue(), (std::vector{Type::Block_Red, Type::Block_Blue}));
    EXPECT_EQ(board.At(0, 0), nullptr);
    board.Frame();

    spawner.ReturnToSpawner(Type::Block_Green);
    EXPECT_EQ(spawner.SpawnQueue().size(), 2) << "nobody stands in front to take back";
}

TEST(Spawner, TheHintTakesTheFirstOfAColourAndNothingWhenThereIsNone) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue, Type::Block_Red, Type::Block_Pink})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    EXPECT_FALSE(spawner.TryToRemoveElement(Type::Block_Orange));
    EXPECT_TRUE(spawner.TryToRemoveElement(Type::Block_Red));
    EXPECT_EQ(spawner.SpawnQueue(), (std::vector{Type::Block_Blue, Type::Block_Red}));
    EXPECT_EQ(spawner.amountText->GetText(), "2");
}

TEST(Spawner, FacingBackItPullsItsModelAndCounterIn) {
    LevelData level = Level({"G G G", "S Y Y", ". Y Y"});
    level.spawnerData = {
        {.elementPosition = {0, 1}, .direction = Direction::Back, .spawnQueue = {Type::Block_Red}}};
    EffectBoard board{level};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    EXPECT_FLOAT_EQ(spawner.graphicsTransform->LocalPosition().z,
                    SpawnerElementBehavior::BACK_GRAPHICS_DEPTH);
    EXPECT_FLOAT_EQ(spawner.amountText->GetTransform().LocalPosition().z,
                    SpawnerElementBehavior::BACK_TEXT_DEPTH);
    EXPECT_EQ(board.At(0, 2)->ElementType(), Type::Block_Red);
}

TEST(Spawner, AReleaseStillPendingWhenTheLevelIsLeftDoesNotReachTheNextOne) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue})};
    board.TapCell(0, 0);
    board.Frame();
    GameController::ReplayLevel();
    board.Settle();
    EXPECT_EQ(SpawnerOf(board).SpawnQueue(), std::vector{Type::Block_Red});
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
}

} // namespace
} // namespace Testing
