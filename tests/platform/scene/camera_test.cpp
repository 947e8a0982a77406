/*
 * Checks that world-to-screen, screen-to-ray and the drawing matrices agree on one point, in
 * perspective and orthographic view and with the lens shifted.
 */
#include "platform/scene/camera.h"

#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {

TEST(Camera, TheRayThroughAPointsPixelPassesThroughThePointAndAgreesWithWhatIsDrawn) {
    Stage stage;
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({1, 24, -14});
    camera.GetTransform().SetEulerAngles({67, 0, 0});
    const Vector3 point{3, 0.5f, -1};

    // A shifted lens moves the picture, and the press that finds a thing must move with it.
    for (const Vector2& shift : {Vector2(), Vector2(0, -0.3f), Vector2(0.2f, 0.1f)})
        for (const bool orthographic : {false, true}) {
            camera.orthographic = orthographic;
            camera.lensShift = {};
            const Vector3 unshifted = camera.WorldToScreenPoint(point);
            camera.lensShift = shift;
            const Vector3 onScreen = camera.WorldToScreenPoint(point);
            EXPECT_GT(unshifted.x, 270);
            EXPECT_GT(unshifted.y, 480);
            // A shift of 1 is half the screen: (0.2, 0.1) moves the point by 54 pixels across and
            // 48 up.
            EXPECT_LT(glm::distance(Vector2(onScreen - unshifted), shift * Vector2(270, 480)), 0.01f);

            const Ray ray = camera.ScreenPointToRay(onScreen);
            EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.01f);

            const Vector4 clip = camera.Projection() * camera.WorldToView() * Vector4(point, 1);
            // Dividing by w gives -1 to 1 across the screen, which plus 1 and times half the size
            // becomes 0 to 540 and 0 to 960.
            const Vector2 drawnAt = (Vector2(clip) / clip.w + 1.0f) * Vector2(270, 480);
            EXPECT_LT(glm::distance(drawnAt, Vector2(onScreen)), 0.1f);
        }
    camera.lensShift = {};
    // A point behind the camera has a negative z.
    EXPECT_LT(camera.WorldToScreenPoint({0, 40, -20}).z, 0);
}

} // namespace Testing
