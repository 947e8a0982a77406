#include "gameplay/tutorial/level_tutorial.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "tests/gameplay/powerups/level_play.h"

namespace Testing {
namespace {

using Corvane::TutorialCanvasController;
using Corvane::Stavoro::LevelTutorial;

/// Whether the pointer's fingertip is shown over the passenger on the cell.
bool PointsAt(ElementPosition cell) {
    if (!TutorialCanvasController::IsPointerShown()) return false;
    Vector3 world = LevelController::GetLevelElement(cell)->GetTransform().Position();
    world.y = LevelTutorial::POINTER_HEIGHT;
    const Vector3 target = Camera::Main()->WorldToScreenPoint(world);
    const Vector3 tip = TutorialCanvasController::Pointer()->GetTransform().Position();
    return glm::distance(Vector2{tip.x, tip.y}, Vector2{target.x, target.y}) < 2;
}

// The first level teaches: its steps are (1,0), (1,1), (0,1), (2,1), (2,0) and (0,0).
TEST(LevelTutorial, PointsAtEachStepInTurnOnceItCanBeTapped) {
    Player player;
    player.Frame(2);
    ASSERT_TRUE(PointsAt({1, 0})) << "the first level starts at once, pointing at its first step";

    ASSERT_TRUE(TapCell(player, {1, 0}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({1, 1})) << "the next step is free to leave once the first has gone";
    ASSERT_TRUE(TapCell(player, {1, 1}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({0, 1}));
}

TEST(LevelTutorial, AStepTappedOutOfTurnIsSkipped) {
    Player player;
    player.Frame(2);
    // The last step, tapped first: the pointer stays where it was, and never comes to it.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({1, 0}));
    for (const ElementPosition cell : {ElementPosition{1, 0}, {1, 1}, {0, 1}, {2, 1}}) {
        ASSERT_TRUE(TapCell(player, cell));
        player.Frame(2);
    }
    EXPECT_TRUE(PointsAt({2, 0}));
    ASSERT_TRUE(TapCell(player, {2, 0}));
    player.Frame(2);
    EXPECT_FALSE(TutorialCanvasController::IsPointerShown());
}

TEST(LevelTutorial, ThePointerGoesWithItsLevel) {
    {
        Player player;
        player.Frame(2);
        ASSERT_TRUE(TutorialCanvasController::IsPointerShown());
        GameController::ReturnToMenu();
        player.Frame(2);
        EXPECT_FALSE(TutorialCanvasController::IsPointerShown()) << "the menu";
    }
    Player player;
    player.Frame(2);
    ASSERT_TRUE(TutorialCanvasController::IsPointerShown());
    GameController::LoadLevel(9);
    player.Frame(2);
    EXPECT_FALSE(TutorialCanvasController::IsPointerShown()) << "a level without steps";
}

} // namespace
} // namespace Testing
