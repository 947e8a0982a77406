#include "framework/ui/pages/ui_controller.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "screens/skinstore/ui_skin_store.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::SkinStore::UISkinStore;

// The picture of a world and the stand of a bus share one spot, in the middle of the room between the title
// row and the product panel, whatever the screen's shape: the 3D stage's camera follows the page's layout.
TEST(SkinPreview, ThePictureAndTheStandShareTheMiddleOfTheRoomAboveThePanel) {
    for (const Vector2Int& screen : {Vector2Int{540, 960}, Vector2Int{540, 1170}, Vector2Int{600, 800}}) {
        SCOPED_TRACE(screen.y);
        Player player({.screen = screen});
        player.LeaveTheTutorial();
        player.Tap("Skins tab");
        player.Wait(1s);
        const UISkinStore& page = UIController::GetPage<UISkinStore>();
        const auto bounds = [](const Component& part) {
            return RectTransform::Of(part.Object()).WorldBounds();
        };
        const Rect picture = bounds(*page.preview2DImage);
        const float room = (bounds(*page.closeButton).Min().y + bounds(*page.productsPanel).Max().y) / 2;
        const float slack = screen.y / 100.0f;
        EXPECT_NEAR(picture.Center().y, room, slack);
        EXPECT_NEAR(picture.Center().x, screen.x / 2.0f, slack);

        player.Tap("tab_bus");
        player.Wait(0.5s);
        // The camera that draws into the page's raw image, whose stage holds the stand at its origin.
        const Camera* eye = nullptr;
        for (const Camera* camera : FindComponents<Camera>())
            if (camera->targetTexture && camera->targetTexture == page.preview3DRawImage->texture)
                eye = camera;
        ASSERT_TRUE(eye && eye->GetTransform().Parent());
        const Vector3 shown = eye->WorldToScreenPoint(eye->GetTransform().Parent()->Position());
        EXPECT_GT(shown.z, 0);
        // The stand's foot is a little below the middle of the stand with its bus, which is what is aimed at.
        EXPECT_NEAR(shown.y, picture.Center().y, picture.height / 4);
        EXPECT_NEAR(shown.x, screen.x / 2.0f, slack);
    }
}

} // namespace
} // namespace Testing
