#include "gameplay/board/board_geometry.h"
#include "gameplay/board/camera_mode_constants.h"
#include "platform/scene/camera.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

Camera& MakeCamera() {
    return GameObject::Create("Camera").AddComponent<Camera>();
}

TEST(CameraFraming, WidensAsSoonAsEitherSideReachesALimit) {
    using enum CameraModeEnum;
    const struct {
        int width, height;
        CameraModeEnum mode;
    } cases[] = {{8, 9, Standard}, {9, 9, Large},       {8, 10, Large},
                 {10, 10, Large},  {11, 5, ExtraLarge}, {5, 11, ExtraLarge}};
    for (const auto& [width, height, mode] : cases)
        EXPECT_EQ(CameraModeConstants::GetCameraMode(width, height), mode) << width << " x " << height;
}

TEST(CameraFraming, ShowsTheLargestBoardOfEachFramingWhole) {
    Stage stage;
    const Camera& camera = MakeCamera();
    const Rect screen = Rect::FromCorners({}, stage.window->size);
    for (const Vector2Int& size : {Vector2Int(8, 9), Vector2Int(10, 10), Vector2Int(11, 12)}) {
        CameraModeConstants::FrameBoard(size.x, size.y);
        const BoardGeometry board{.levelWidth = size.x, .startZ = -1.5f};
        for (const ElementPosition corner : {ElementPosition{0, 0}, ElementPosition{size.x - 1, size.y - 1}})
            EXPECT_TRUE(screen.Contains(camera.WorldToScreenPoint(board.GetPosition(corner))))
                << corner.ToString();
    }
}

TEST(CameraFraming, KeepsTheBackRowAndTheExitRowBetweenTheBarsOnEveryShape) {
    // Units of the in-level page's 1080-wide layout: the power-up bar's top edge over the banner strip,
    // and the lower edge of the top row of buttons.
    constexpr float BAR_TOP = 90 + 300;
    constexpr float BUTTONS_BOTTOM = 250 + 64;
    for (const Vector2Int& screen : {Vector2Int(540, 1170), Vector2Int(540, 960), Vector2Int(540, 720)}) {
        Stage stage;
        stage.window->size = screen;
        const Camera& camera = MakeCamera();
        const float unit = float(screen.x) / 1080;
        for (const Vector2Int& size : {Vector2Int(8, 9), Vector2Int(10, 10), Vector2Int(11, 12)}) {
            CameraModeConstants::FrameBoard(size.x, size.y);
            const BoardGeometry board{.levelWidth = size.x, .startZ = -1.5f};
            const float backRow = camera.WorldToScreenPoint(board.GetPosition({0, size.y - 1})).y;
            const float exitRow = camera.WorldToScreenPoint(board.GetPosition({0, 0})).y;
            EXPECT_GT(backRow, BAR_TOP * unit)
                << size.x << " x " << size.y << " on " << screen.x << " x " << screen.y;
            EXPECT_LT(exitRow, float(screen.y) - BUTTONS_BOTTOM * unit) << size.x << " x " << size.y;
        }
    }
}

TEST(CameraFraming, OpensTheAngleOnlyForScreensWiderThanTheDesign) {
    const float design = CameraModeConstants::DESIGN_ASPECT;
    EXPECT_EQ(CameraModeConstants::FitFieldOfView(43.5f, design), 43.5f);
    EXPECT_EQ(CameraModeConstants::FitFieldOfView(43.5f, 9 / 21.f), 43.5f);
    EXPECT_GT(CameraModeConstants::FitFieldOfView(43.5f, 9 / 16.f), 43.5f);
    EXPECT_GT(CameraModeConstants::FitFieldOfView(43.5f, 3 / 4.f),
              CameraModeConstants::FitFieldOfView(43.5f, 9 / 16.f));
}

TEST(CameraFraming, TheMenuFlattensTheViewInPlaceAndALevelRestoresIt) {
    Stage stage;
    Camera& camera = MakeCamera();
    Transform& transform = camera.GetTransform();
    transform.SetPosition({2, 0, 0});

    CameraModeConstants::FrameBoard(11, 5);
    CameraModeConstants::ChangeToOrtho();
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 8);
    EXPECT_EQ(transform.Forward(), Axis::FORWARD);
    EXPECT_EQ(transform.Position(), Vector3(2, 25.59f, -16.6f));

    CameraModeConstants::FrameBoard(3, 3);
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, CameraModeConstants::FitFieldOfView(43.5f, 540.f / 960));
    EXPECT_NEAR(transform.EulerAngles().x, 66.85f, 0.01f);
    EXPECT_EQ(transform.Position(), Vector3(2, 24.4f, -14.4f));
}

TEST(CameraFraming, ReportsAMissingCamera) {
    Stage stage;
    CameraModeConstants::FrameBoard(3, 3);
    EXPECT_EQ(stage.log.TakeErrors("Main Camera is not assigned or found!"), 1);
}

} // namespace
} // namespace Testing
