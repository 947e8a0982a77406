/*
 * Checks a spawner's queue, its counter, its facing and its releases into the cell in front. The
 * queue is used from its end, and a free front cell is filled while the level settles, so a test
 * starts with one passenger already out and the queue one shorter than given. Later steps tap that
 * passenger away, take it back or remove a colour from the queue, then compare the queue, the
 * counter text and the front cell.
 */
#include "gameplay/flow/game_controller.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "platform/scene/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Type = LevelElement::Type;

/// A spawner behind the exit row's first cell, with the queue given.
LevelData SpawnerLevel(std::vector<Type> queue, Direction direction = Direction::Forward) {
    // The first cell is left empty so that the spawner releases into it at the load.
    LevelData level = Level({". G G", "S Y Y"}, {RowLetters::G, RowLetters::Y});
    // The position must be that of the S in the rows above.
    level.spawnerData = {{.elementPosition = {0, 1}, .direction = direction, .spawnQueue = std::move(queue)}};
    return level;
}

// Works for levels with the spawner at column 0, row 1; the cast is not checked.
SpawnerElementBehavior& SpawnerOf(const EffectBoard& board) {
    return *dynamic_cast<SpawnerElementBehavior*>(board.At(0, 1));
}

TEST(Spawner, ReleasesItsQueueLastFirstWheneverTheFrontCellIsFree) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue, Type::Block_Red})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    // Of red, blue, red the last red is out and 2 remain; once it is tapped away the blue follows
    // and 1 remains.
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Red);
    EXPECT_EQ(spawner.amountText->GetText(), "2");

    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
    EXPECT_EQ(spawner.amountText->GetText(), "1");
}

TEST(Spawner, APassengerTakenBackIsTheNextReleased) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    ASSERT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
    spawner.ReturnToSpawner();
    // The blue goes back to the end of the queue, the end releases are taken from, so it will be
    // next out.
    EXPECT_EQ(spawner.SpawnQueue(), (std::vector{Type::Block_Red, Type::Block_Blue}));
    EXPECT_EQ(board.At(0, 0), nullptr);
    board.Frame();

    // The front cell is still empty after one frame, so the green is not added and the size stays
    // 2.
    spawner.ReturnToSpawner(Type::Block_Green);
    EXPECT_EQ(spawner.SpawnQueue().size(), 2) << "nobody stands in front to take back";
}

TEST(Spawner, TheHintTakesTheFirstOfAColourAndNothingWhenThereIsNone) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue, Type::Block_Red, Type::Block_Pink})};
    SpawnerElementBehavior& spawner = SpawnerOf(board);
    EXPECT_FALSE(spawner.TryToRemoveElement(Type::Block_Orange));
    // The pink went out at the load, leaving red, blue, red. Removing the first red leaves blue,
    // red, and the counter follows to 2; the failed search for orange changed nothing.
    EXPECT_TRUE(spawner.TryToRemoveElement(Type::Block_Red));
    EXPECT_EQ(spawner.SpawnQueue(), (std::vector{Type::Block_Blue, Type::Block_Red}));
    EXPECT_EQ(spawner.amountText->GetText(), "2");
}

/// The point of the arrow on the spawner model's roof, in the model's own space.
constexpr Vector3 ARROW_POINT{-0.44f, 0.885f, 0};

// Compares on the screen, using the upright box around the projected corners. A point exactly on
// the edge counts as outside.
bool Covers(const RectTransform& rect, Vector3 point) {
    const Camera& camera = *Camera::Main();
    // Starts inside out, so the first corner sets both ends.
    Vector2 low{std::numeric_limits<float>::max()}, high{-low};
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 onScreen(camera.WorldToScreenPoint(corner));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    const Vector2 at(camera.WorldToScreenPoint(point));
    return glm::all(glm::greaterThan(at, low)) && glm::all(glm::lessThan(at, high));
}

TEST(Spawner, FacingAnyWayItStandsOnItsOwnCellShowsItsArrowBesideItsCounterAndReleasesInFront) {
    const struct {
        Direction direction;
        ElementPosition front;
    } cases[] = {{Direction::Forward, {1, 0}},
                 {Direction::Right, {2, 1}},
                 {Direction::Back, {1, 2}},
                 {Direction::Left, {0, 1}}};
    for (const auto& [direction, front] : cases) {
        // All four cells around the spawner are empty, so whichever way it faces it has room to
        // release.
        LevelData level = Level({"G . G G", ". S . Y", "Y . Y Y"});
        level.spawnerData = {
            {.elementPosition = {1, 1}, .direction = direction, .spawnQueue = {Type::Block_Red}}};
        EffectBoard board{level};
        const auto& spawner = *dynamic_cast<SpawnerElementBehavior*>(board.At(1, 1));
        const Vector3 cell = LevelController::GetPosition({1, 1});
        EXPECT_NEAR(spawner.graphicsTransform->Position().x, cell.x, 0.01f) << int(direction);
        EXPECT_NEAR(spawner.graphicsTransform->Position().z, cell.z, 0.01f) << int(direction);
        const RectTransform& counter = RectTransform::Of(spawner.amountText->Object());
        EXPECT_FALSE(Covers(counter, spawner.graphicsTransform->TransformPoint(ARROW_POINT)))
            << int(direction);
        // Forward leads to the lower row number and right to the higher column; the red must stand
        // in the cell listed for the direction.
        ASSERT_NE(board.At(front.x, front.y), nullptr) << int(direction);
        EXPECT_EQ(board.At(front.x, front.y)->ElementType(), Type::Block_Red) << int(direction);
    }
}

TEST(Spawner, AReleaseStillPendingWhenTheLevelIsLeftDoesNotReachTheNextOne) {
    EffectBoard board{SpawnerLevel({Type::Block_Red, Type::Block_Blue})};
    TapCell(board, {0, 0});
    // One frame is enough to take the tap but leaves the refill waiting when the level is
    // replayed.
    board.Frame();
    GameController::ReplayLevel();
    board.Wait(A_MOVE);
    // The fresh load releases its blue and keeps the red. A refill carried over from the old level
    // would have disturbed this queue.
    EXPECT_EQ(SpawnerOf(board).SpawnQueue(), std::vector{Type::Block_Red});
    EXPECT_EQ(board.At(0, 0)->ElementType(), Type::Block_Blue);
}

} // namespace
} // namespace Testing
