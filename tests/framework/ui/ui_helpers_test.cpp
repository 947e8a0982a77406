/*
 * Covers small interface helpers: pop and fade animations, a full-screen touch blocker, buttons
 * placed in the world and drawing into textures. The tests share only the canvas stage, and each
 * builds the few objects it needs. Animations are checked at chosen moments by waiting, presses by
 * what they reach, and drawings by turning the texels into text.
 */
#include "framework/ui/texture_extensions.h"
#include "framework/ui/touch_components.h"
#include "framework/ui/ui_animations.h"
#include "framework/ui/world_space_button.h"
#include "platform/scene/camera.h"
#include "platform/ui/events/event_system.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

using namespace Corvane;
using UIHelpers = CanvasStage;

TEST_F(UIHelpers, APopPassesItsPeakAndANewOneDropsTheOldCallback) {
    RectTransform& card = Box(canvas, {});
    UIScaleAnimation pop(card);
    int calls = 0;
    pop.Show();
    EXPECT_EQ(card.LocalScale().x, 0);
    // About the moment of the peak: the scale goes from 0 past 1 to 1.1 before it settles.
    Wait(0.32s);
    EXPECT_NEAR(card.LocalScale().x, 1.1f, 0.01f);
    Wait(0.25s);
    EXPECT_EQ(card.LocalScale().x, 1);

    pop.Hide(1.1f, 0.5f, 0, false, [&] { calls += 10; });
    // Hiding swells to the same peak first, early in its 0.5 seconds, and is interrupted there.
    Wait(0.18s);
    EXPECT_NEAR(card.LocalScale().x, 1.1f, 0.01f);
    pop.Show(1.1f, 0.5f, 0, true, [&] { ++calls; });
    Wait(1s);
    EXPECT_EQ(card.LocalScale().x, 1);
    // The callbacks add different amounts, so 1 means that only the new one ran; 10 or 11 would
    // reveal the old one.
    EXPECT_EQ(calls, 1);
}

TEST_F(UIHelpers, AnAnimationWithoutATargetComplainsAndStillCallsBack) {
    int calls = 0;
    // With no target there is nothing to animate, but the callback still runs at once, so code
    // waiting for the end is not left hanging.
    UIFadeAnimation().Show(1, 0, false, [&] { ++calls; });
    UIScaleAnimation().Hide(1, 1, 0, false, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.TakeErrors("value cannot be null"), 2);
}

TEST_F(UIHelpers, TheTouchBlockerStartsOffAndSwallowsPressesUnseen) {
    UITouchHandler& below = Add<UITouchHandler>(Panel(canvas, {0, 0, 100, 100}));
    Add<TouchBlocker>(canvas).touchBlock = Add<RaycastGraphics>(Box(canvas, {0, 0, 540, 960})).Object();
    Press({50, 50});
    EXPECT_TRUE(below.isMouseDown);
    // Clears isMouseDown, so the next check can tell whether the second press got through.
    Release();

    TouchBlocker::Instance().EnableTouchBlock();
    Press({50, 50});
    EXPECT_FALSE(below.isMouseDown);
    // The one item drawn is the panel below; the blocker takes presses without being visible.
    EXPECT_EQ(Drawn().size(), 1);
}

TEST_F(UIHelpers, TheNearestWorldSpaceButtonIsClicked) {
    GameObject::Create("camera").AddComponent<Camera>();
    std::string clicked;
    const auto makeButton = [&](float z, char name) -> WorldSpaceButton& {
        RectTransform& rect = RectTransform::Create("button");
        rect.SetPosition({0, 0, z});
        Add<Button>(rect);
        Add<BoxCollider>(rect);
        WorldSpaceButton& button = Add<WorldSpaceButton>(rect);
        button.AddOnClickListener([&clicked, name] { clicked += name; });
        return button;
    };
    // The farther button is made first, so the order of creation and the distance do not agree by
    // chance with the same answer.
    makeButton(9, 'f');
    WorldSpaceButton& nearer = makeButton(5, 'n');
    const Vector2 centre{270, 480};

    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(Vector2(0, 0)));
    // A raycast with a bare position clicks at once and selects the button for a short time.
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(centre));
    EXPECT_EQ(EventSystem::Selected(), &nearer.Object());
    Wait(0.3s);
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    // A disabled button no longer catches the ray, so the one behind it is reached.
    nearer.SetEnabled(false);
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(PointerEventData{.position = centre}));
    // With pointer data the raycast only presses. The click follows on release, and a second
    // release finds nothing pressed.
    EXPECT_EQ(clicked, "n");
    WorldSpaceRaycaster::OnPointerUp({});
    WorldSpaceRaycaster::OnPointerUp({});
    EXPECT_EQ(clicked, "nf");
}

TEST_F(UIHelpers, LinesReachBothEndsAndDotsStayInsideTheTexture) {
    const auto painted = [](const std::function<void(Texture&)>& draw) {
        Texture texture({4, 2});
        draw(texture);
        std::string pixels;
        // Row 0 fills the first four characters and row 1 the last four; a texel counts as painted
        // once its alpha is above 0.
        for (int i = 0; i < 8; ++i) pixels += texture.GetPixel(i % 4, i / 4).a > 0 ? '#' : '.';
        return pixels;
    };
    EXPECT_EQ(painted([](Texture& t) { DrawLine(t, {0.5f, 0.5f}, {3.5f, 1.5f}, {}); }), "##....##");
    // Both ends fall into the same texel, and such a line paints nothing.
    EXPECT_EQ(painted([](Texture& t) { DrawLine(t, {1.1f, 1.1f}, {1.9f, 1.9f}, {}); }), "........");
    // The dot sits at the right end of row 0; whatever would fall outside the 4 by 2 texture is
    // left out.
    EXPECT_EQ(painted([](Texture& t) { DrawBigDot(t, 3, 0, 3, {}); }), "..##....");
}

} // namespace
} // namespace Testing
