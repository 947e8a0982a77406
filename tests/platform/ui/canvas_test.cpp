/*
 * Checks where canvases place their rectangles, in which order they draw and take presses, how
 * groups and masks act on what is below them and which quads an image builds. The tests set up
 * small trees on the fixture's canvas and then compare Drawn, the list of what is drawn on the
 * overlay, with EventSystem::Raycast, which names the object hit at a point. Both have to agree on
 * order and visibility.
 */
#include "platform/scene/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "tests/support/allocations.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

using Canvases = CanvasStage;

Rect AreaOf(const Quad& quad) {
    // Corners 0 and 2 lie opposite each other, so they span the whole area as long as the quad is
    // not rotated.
    return Rect::FromCorners(quad.corners[0], quad.corners[2]);
}

Rect UvOf(const Quad& quad) {
    return Rect::FromCorners(quad.uvs[0], quad.uvs[2]);
}

TEST_F(Canvases, RectanglesFollowTheirAnchorsTheScalerAndTheWindow) {
    CanvasScaler& scaler = Add<CanvasScaler>(canvas);
    RectTransform& page = RectTransform::Create("page", &canvas.GetTransform());
    page.Stretch({.left = 20, .top = 100});
    RectTransform& corner = RectTransform::Create("corner", &page);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    // The scaler halves all lengths here: the margins of 20 and 100 become 10 and 50, and the
    // corner's size of 100 becomes 50.
    EXPECT_TRUE(IsAt(page, {10, 0, 530, 910}));
    EXPECT_TRUE(IsAt(corner, {490, 860, 50, 50}));

    window->size = {1080, 960};
    Frame();
    // Matched by width, twice the window's width doubles the scale to 1.
    EXPECT_TRUE(IsAt(corner, {980, 760, 100, 100}));
    scaler.SetMatchWidthOrHeight(1);
    // Matched by height, the scale is back at a half, and it applies without another frame.
    EXPECT_TRUE(IsAt(corner, {1030, 860, 50, 50}));

    corner.SetPosition({1000, 900, 0});
    // The pivot at (1000, 900) is 80 and 10 short of the page's top right corner at (1080, 910).
    // Divided by the scale of a half, that gives 160 and 20.
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-160, -20));
    corner.SetParent(&canvas.GetTransform());
    EXPECT_TRUE(IsAt(corner, {950, 850, 50, 50}));
}

TEST_F(Canvases, DrawAndPressInOneOrderAndHideWhatIsBelowADisabledCanvas) {
    Image& popup = Panel(canvas, {0, 0, 100, 100});
    Image& later = Panel(canvas, {0, 0, 100, 100});
    Image& inPopup = Panel(popup, {0, 0, 100, 100});
    inPopup.color = Color::Black();
    // A child is drawn right after its parent, so the order is popup, inPopup, later, and the last
    // one drawn is the first one hit.
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &later.Object());
    EXPECT_EQ(Drawn().back().tint, Color::White());

    Canvas& nested = Add<Canvas>(popup);
    // With its own sorting order the popup, together with its child, moves above its later
    // sibling.
    nested.overrideSorting = true;
    nested.sortingOrder = 5;
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &inPopup.Object());
    EXPECT_EQ(Drawn().back().tint, Color::Black());

    // A disabled raycaster makes the nested canvas deaf but not invisible: three images are still
    // drawn.
    Add<GraphicRaycaster>(popup).SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &later.Object());
    EXPECT_EQ(Drawn().size(), 3);

    // The raycaster goes first, so that what follows is due to the disabled canvas alone.
    DestroyComponent(popup.GetComponent<GraphicRaycaster>());
    nested.SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 1);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &later.Object());
    EXPECT_FALSE(CanvasSystem::IsShown(inPopup));

    // The popup is hidden already, so once this panel has no size nothing is left to hit.
    later.GetTransform().SetLocalScale(0);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), nullptr);
}

TEST_F(Canvases, GroupsAndMasksApplyToAllBelowThem) {
    RectTransform& window = Box(canvas, {100, 100, 100, 100});
    Add<RectMask>(window);
    CanvasGroup& group = Add<CanvasGroup>(window);
    // Positions count from the parent: this panel covers 150 to 250 across and the mask ends at
    // 200. The next one starts at 250, wholly outside, and is not drawn at all.
    Image& halfIn = Panel(window, {50, 0, 100, 100});
    Panel(window, {150, 0, 100, 100});
    group.alpha = Add<CanvasGroup>(halfIn).alpha = 0.5f;

    ASSERT_EQ(Drawn().size(), 1);
    // The alphas of nested groups multiply: 0.5 * 0.5.
    EXPECT_EQ(Drawn()[0].tint.a, 0.25f);
    EXPECT_TRUE(IsAt(*Drawn()[0].clip, {100, 100, 100, 100}));
    EXPECT_EQ(EventSystem::Raycast({190, 150}), &halfIn.Object());
    // This point is on the panel but outside the mask, which cuts off presses as well as pixels.
    EXPECT_EQ(EventSystem::Raycast({210, 150}), nullptr);

    group.blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({190, 150}), nullptr);
}

TEST_F(Canvases, OneInTheWorldIsPressedThroughTheCameraAndLiesBehindTheOverlay) {
    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    RectTransform& sign = RectTransform::Create("sign");
    UIPrefab("face", [](RectTransform& root) {
        Add<Canvas>(root).renderMode = RenderMode::WorldSpace;
        Add<GraphicRaycaster>(root);
        Add<Image>(root);
    }).Instantiate(&sign);
    sign.SetPosition({1, 2, 10});
    sign.SetEulerAngles({40, 20, 0});
    sign.SetLocalScale(0.01f);
    const auto onScreen = [&](float x) {
        // Goes from the sign's own units through the world to the screen, so the points stay on
        // the sign however it is turned.
        return Vector2(camera.WorldToScreenPoint(sign.TransformPoint({x, 45, 0})));
    };

    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(drawList.world.size(), 1);
    // The face reaches 50 to each side of the middle, so 48 is just on it and 52 just off.
    EXPECT_EQ(EventSystem::Raycast(onScreen(48)), &sign.Child(0).Object());
    EXPECT_EQ(EventSystem::Raycast(onScreen(52)), nullptr);

    Image& cover = Panel(canvas, {0, 0, 540, 960});
    EXPECT_EQ(EventSystem::Raycast(onScreen(48)), &cover.Object());
    // The cover stops taking presses, so only the sign's place behind the camera can explain the
    // miss that follows.
    cover.raycastTarget = false;
    sign.SetPosition({0, 0, -10});
    EXPECT_EQ(EventSystem::Raycast({270, 480}), nullptr);
}

TEST_F(Canvases, ImagesAreFittedSlicedAndFilled) {
    const Sprite sprite{.size = {100, 50}, .border = {.left = 10, .top = 5, .right = 30, .bottom = 15}};
    Image& image = Panel(canvas, {0, 0, 200, 200});
    image.GetRectTransform().SetPivot({0, 0});
    image.sprite = &sprite;
    image.preserveAspect = true;
    // A sprite twice as wide as high fills the width of 200 and gets a height of 100. The spare
    // 100 is split evenly above and below, whatever the pivot.
    EXPECT_TRUE(IsAt(AreaOf(image.Quads()[0]), {0, 50, 200, 100}));

    image.type = ImageType::Sliced;
    image.borderScale = 2;
    ASSERT_EQ(image.Quads().size(), 9);
    // The scale doubles the borders to 20, 10, 60 and 30, which leaves 200 - 80 by 200 - 40 for
    // the middle. The part of the sprite shown there does not depend on that scale.
    EXPECT_TRUE(IsAt(AreaOf(image.Quads()[4]), {20, 30, 120, 160}));
    EXPECT_TRUE(IsAt(UvOf(image.Quads()[4]), {0.1f, 0.3f, 0.6f, 0.6f}));

    image.GetRectTransform().SetSize({20, 200});
    // Left and right borders need 80 but have 20, so all borders shrink to a quarter: 5 on the
    // left and 7.5 at the bottom. No width remains for the middle column, and its three quads are
    // left out.
    ASSERT_EQ(image.Quads().size(), 6);
    EXPECT_TRUE(IsAt(AreaOf(image.Quads()[0]), {0, 0, 5, 7.5f}));

    image.GetRectTransform().SetSize({200, 100});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::RightToLeft;
    image.fillAmount = 0.25f;
    EXPECT_TRUE(IsAt(AreaOf(image.Quads()[0]), {150, 0, 50, 100}));
    // The picture is uncovered, not squeezed: the right quarter of the box shows the right quarter
    // of the sprite.
    EXPECT_TRUE(IsAt(UvOf(image.Quads()[0]), {0.75f, 0, 0.25f, 1}));

    image.fillMethod = FillMethod::Clockwise;
    // A quarter turn clockwise from the top ends at the middle of the right edge.
    EXPECT_LT(glm::distance(image.Quads().back().corners[3], Vector2(200, 50)), 0.01f);
    image.fillAmount = 0;
    EXPECT_TRUE(image.Quads().empty());
}

TEST_F(Canvases, AFrameAtRestAllocatesNothing) {
    Image& view = Panel(canvas, {0, 0, 500, 900});
    Add<RectMask>(view);
    RectTransform& list = Box(view, {0, 0, 500, 900});
    Add<ScrollRect>(view).content = list;
    Add<VerticalLayoutGroup>(list);
    Add<ContentSizeFitter>(list).verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int row = 0; row < 50; ++row) Add<Button>(Panel(list, {0, 0, 500, 100}));
    // The first frames may allocate while the layout settles and buffers grow; the one counted
    // afterwards must not.
    for (int frame = 0; frame < 3; ++frame) Drawn();

    EXPECT_EQ(CountAllocations([&] { Drawn(); }), 0);
}

} // namespace
} // namespace Testing
