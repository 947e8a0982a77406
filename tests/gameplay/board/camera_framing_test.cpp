/*
 * Checks which camera mode a board's size selects, and how framing a board or switching to the
 * flat menu view changes the main camera. The framing calls are given no camera, so each test
 * reads the result from the one it made.
 */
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
    // Standard reaches 8 wide and 9 high. One more on either side, as in 9 x 9 or 8 x 10, gives
    // Large, and 11 on either side gives ExtraLarge even when the other is 5.
    const struct {
        int width, height;
        CameraModeEnum mode;
    } cases[] = {{8, 9, Standard}, {9, 9, Large},       {8, 10, Large},
                 {10, 10, Large},  {11, 5, ExtraLarge}, {5, 11, ExtraLarge}};
    for (const auto& [width, height, mode] : cases)
        EXPECT_EQ(CameraModeConstants::GetCameraMode(width, height), mode) << width << " x " << height;
}

TEST(CameraFraming, TheMenuFlattensTheViewInPlaceAndALevelRestoresIt) {
    Stage stage;
    Camera& camera = MakeCamera();
    Transform& transform = camera.GetTransform();
    // The later checks still expect X to be 2: both views set height and depth but leave the
    // sideways position alone.
    transform.SetPosition({2, 0, 0});

    CameraModeConstants::FrameBoard(11, 5);
    EXPECT_NE(camera.lensShift, Vector2());
    CameraModeConstants::ChangeToOrtho();
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.lensShift, Vector2());
    EXPECT_EQ(camera.orthographicSize, 8);
    EXPECT_EQ(transform.Forward(), Axis::FORWARD);
    EXPECT_EQ(transform.Position(), Vector3(2, 25.59f, -16.6f));

    CameraModeConstants::FrameBoard(3, 3);
    EXPECT_FALSE(camera.orthographic);
    EXPECT_NE(camera.lensShift, Vector2());
    EXPECT_NEAR(transform.EulerAngles().x, 66.85f, 0.01f);
    EXPECT_EQ(transform.Position(), Vector3(2, 24.4f, -14.4f));
}

TEST(CameraFraming, ReportsAMissingCamera) {
    Stage stage;
    // With no camera made, framing must log its error and return.
    CameraModeConstants::FrameBoard(3, 3);
    EXPECT_EQ(stage.log.TakeErrors("Main Camera is not assigned or found!"), 1);
}

} // namespace
} // namespace Testing
