#include "gameplay/board/camera_adjusters.h"
#include "gameplay/board/level_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Testing {
namespace {

using namespace Corvane::Stavoro;

TEST(CameraAdjusters, ThePerspectiveOneNarrowsTheAngleForWiderScreensWithinItsLimits) {
    const struct {
        Vector2Int screen;
        float fieldOfView;
    } cases[] = {{{540, 960}, 40},     // the reference shape
                 {{720, 960}, 30},     // wider: 40 × 0.5625 / 0.75
                 {{540, 1170}, 48.75}, // narrower: 40 × 0.5625 / 0.4615...
                 {{300, 1000}, 70},    // narrower still, held at the most
                 {{960, 960}, 30}};    // square, held at the least
    for (const auto& [screen, fieldOfView] : cases) {
        Stage stage;
        stage.window->size = screen;
        GameObject& object = GameObject::Create("Camera");
        Camera& camera = object.AddComponent<Camera>();
        object.AddComponent<PerspectiveCameraAdjuster>();
        stage.Frame();
        EXPECT_NEAR(camera.fieldOfView, fieldOfView, 0.01) << screen.x << " x " << screen.y;
    }
}

TEST(CameraAdjusters, TheGroundOneFitsTheBackRowAcrossTheScreenAndWaitsForItsCorners) {
    Player player;
    PlayFixtureLevel(Level({"R R R", "B B B", "G G G"}));
    player.Wait(0.5s);
    Camera& camera = *Camera::Main();
    auto& adjuster = GameObject::Create("Adjuster").AddComponent<CameraFOVAdjuster>();
    adjuster.mainCamera = camera;
    player.Frame();

    // The back row's outer passengers stand two cells apart; a cell of margin on each side.
    EXPECT_FLOAT_EQ(adjuster.GroundWidth(), 2 + 2 * adjuster.lowerCornerOffset);
    const float distance = glm::distance(LevelController::GetLevelElement({1, 1})->GetTransform().Position(),
                                         camera.GetTransform().Position());
    const float expected = 2 *
                           std::atan(adjuster.GroundWidth() / 2 / distance /
                                     (float(player.window->size.x) / float(player.window->size.y))) *
                           180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(camera.fieldOfView, expected, 0.01);
    // Reported once for the fit, not again for each frame that keeps it.
    player.Frame(3);
    EXPECT_EQ(player.log.Count("Aspect: "), 1);

    // A back corner gone: the angle stays as it was.
    TapCell(player, {0, 0});
    player.Wait(0.5s);
    TapCell(player, {0, 1});
    player.Wait(0.5s);
    TapCell(player, {0, 2});
    player.Wait(0.5s);
    ASSERT_EQ(LevelController::GetLevelElement({0, 2}), nullptr);
    camera.fieldOfView = 33;
    player.Frame();
    EXPECT_EQ(camera.fieldOfView, 33);
}

} // namespace
} // namespace Testing
