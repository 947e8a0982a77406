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

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 270);
        EXPECT_GT(onScreen.y, 480);

        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.01f);

        const Vector4 clip = camera.Projection() * camera.WorldToView() * Vector4(point, 1);
        const Vector2 drawnAt = (Vector2(clip) / clip.w + 1.0f) * Vector2(270, 480);
        EXPECT_LT(glm::distance(drawnAt, Vector2(onScreen)), 0.1f);
    }
    EXPECT_LT(camera.WorldToScreenPoint({0, 40, -20}).z, 0);
}

} // namespace Testing
