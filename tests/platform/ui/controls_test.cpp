/*
 * Exercises buttons, toggles, sliders and scrolling lists through pointer events, from the press
 * to the release. The fixture counts clicks and builds a standard list, and Scrolled tells how far
 * that list has moved up from its top. Several tests depend on what an earlier gesture left
 * behind, such as the selection or the pointer's place, so their steps can't be reordered.
 */
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

class Controls : public CanvasStage {
protected:
    int clicks = 0;

    Button& CountingButton(Component& parent, Rect area) {
        Button& button = Add<Button>(Panel(parent, area));
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    /// A window 400 high, at the top of a list 2400 long.
    ScrollRect& List() {
        ScrollRect& scroll = Add<ScrollRect>(Panel(canvas, {0, 200, 400, 400}));
        // Counted from the window's lower edge at 200, the content runs from -1800 to 600, level
        // with the window's top. It can scroll by 2400 - 400 = 2000.
        scroll.content = Box(scroll, {0, -2000, 400, 2400});
        return scroll;
    }

    static float Scrolled(const ScrollRect& scroll) { return scroll.content->WorldBounds().Max().y - 600; }
};

TEST_F(Controls, AClickBubblesToTheButtonAndNeedsThePressAndTheReleaseOnIt) {
    Button& button = CountingButton(canvas, {0, 0, 200, 100});
    Panel(button, {0, 0, 50, 50});
    // The press lands on the child and the release beside it, but both belong to the button.
    Drag({20, 20}, {150, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Selected(), &button.Object());

    Drag({20, 20}, {300, 50});
    // The press counts as taken although the release outside made no click. A press on empty
    // ground is not taken and clears the selection.
    EXPECT_TRUE(EventSystem::TookPress());
    Drag({300, 50}, {20, 20});
    EXPECT_FALSE(EventSystem::TookPress());
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    // A fully transparent panel still takes the press and keeps it from the button below.
    Panel(canvas, {0, 0, 50, 50}).color = Color::Clear();
    TapAt({20, 20});
    EXPECT_TRUE(EventSystem::TookPress());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonSinksWhileHeldAndIsDimAndDeafWhenNotInteractable) {
    Button& button = CountingButton(canvas, {0, 0, 200, 100});
    const auto drawnScale = [&] {
        // Gives the change of scale time to finish before it is measured.
        Wait(0.2s);
        return Drawn()[0].localToWorld[0].x;
    };
    Press({20, 20});
    EXPECT_FLOAT_EQ(drawnScale(), button.pressedScale);
    MovePointer({300, 20});
    EXPECT_EQ(drawnScale(), 1);
    Release();

    button.interactable = false;
    TapAt({20, 20});
    EXPECT_LT(Drawn()[0].tint.r, 1);
    button.interactable = true;
    // A group above the button switches it off just as its own flag does.
    Add<CanvasGroup>(canvas).interactable = false;
    TapAt({20, 20});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, APressSurvivesItsTargetGoingAndAHandlerThrowing) {
    Button& doomed = CountingButton(canvas, {0, 0, 100, 100});
    Press({20, 20});
    Destroy(doomed.Object());
    // Lets a frame pass with the button gone before the pointer is released.
    Frame();
    Release();
    EXPECT_EQ(clicks, 0);

    CountingButton(canvas, {0, 0, 100, 100}).onClick.Add([] { throw std::runtime_error("broken"); });
    TapAt({20, 20});
    TapAt({20, 20});
    // The counting handler was added before the throwing one and runs first. The second tap shows
    // that the failure did not disturb later events.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.TakeErrors("broken"), 2);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    ToggleGroup& group = Add<ToggleGroup>(canvas);
    std::string heard;
    const auto makeToggle = [&](float x, char name) -> Toggle& {
        Toggle& toggle = Add<Toggle>(Panel(canvas, {x, 0, 100, 100}));
        toggle.graphic = Panel(toggle, {0, 0, 10, 10});
        toggle.SetGroup(&group);
        // name is captured by value because the parameter is gone once makeToggle returns.
        toggle.onValueChanged.Add([&heard, name](bool on) { heard += {name, on ? '+' : '-'}; });
        return toggle;
    };
    Toggle &first = makeToggle(0, 'a'), &second = makeToggle(100, 'b');

    for (float x : {50, 150, 150}) TapAt({x, 50});
    // The toggle that loses is told before the one that wins. The third tap hits the toggle
    // already on, which the group keeps on without a report.
    EXPECT_EQ(heard, "a+a-b+");
    EXPECT_EQ(group.ActiveToggle(), &second);
    EXPECT_FALSE(first.graphic->IsEnabled());

    group.allowSwitchOff = true;
    TapAt({150, 50});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = Add<Slider>(Panel(canvas, {100, 0, 200, 50}));
    slider.fillRect = Box(slider, {});
    slider.wholeNumbers = true;
    slider.SetRange(10, 20);
    TapAt({163, 25});
    // 63 of 200 is 0.315, which gives 10 + 3.15 and is rounded to 13. The fill shows the rounded
    // value: 0.3 * 200 = 60.
    EXPECT_EQ(slider.Value(), 13);
    EXPECT_TRUE(IsAt(*slider.fillRect, {100, 0, 60, 50}));
    // The drag goes on following the pointer outside the slider, and the value stops at the end of
    // the range.
    Drag({163, 25}, {500, 300});
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(Controls, ADragScrollsAndCoastsInsteadOfClickingButAnUnsteadyTapClicks) {
    ScrollRect& scroll = List();
    Button& row = CountingButton(*scroll.content, {0, 0, 400, 2400});
    // So small a movement is still a tap and leaves the list where it was.
    Drag({100, 300}, {102, 304});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(scroll), 0);

    Drag({100, 300}, {150, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(row.IsPressed());
    // The tolerance leaves room for the way the pointer goes before the drag begins.
    EXPECT_NEAR(Scrolled(scroll), 200, 25);
    Wait(5s);
    EXPECT_GT(Scrolled(scroll), 400);
    EXPECT_EQ(scroll.velocity, Vector2(0));
    // The pointer also went 50 to the right, but the list did not follow sideways.
    EXPECT_EQ(scroll.content->WorldBounds().x, 0);
}

TEST_F(Controls, AListResistsAndSpringsBackAtItsEndsAndTheWheelStopsThere) {
    ScrollRect& scroll = List();
    Press({100, 550});
    MovePointer({100, 250});
    // Pulled 300 past its upper end, the list gives way by only part of that.
    EXPECT_LT(Scrolled(scroll), -50);
    EXPECT_GT(Scrolled(scroll), -200);
    Release();
    Wait(1s);
    EXPECT_NEAR(Scrolled(scroll), 0, 0.3f);

    // For the wheel, position carries the amount turned. The pointer is still over the list, where
    // the drag left it.
    Send({.type = WindowEvent::Type::Wheel, .position = {0, -2}});
    EXPECT_NEAR(Scrolled(scroll), 2 * scroll.scrollSensitivity, 0.3f);
    Send({.type = WindowEvent::Type::Wheel, .position = {0, -99}});
    // Unlike a drag, the wheel does not carry the list past its end, where the normalized position
    // is 0.
    EXPECT_EQ(Scrolled(scroll), 2000);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

TEST_F(Controls, AScrollbarShowsTheListAndMovesItInSteps) {
    ScrollRect& scroll = List();
    Scrollbar& bar = Add<Scrollbar>(Panel(canvas, {450, 0, 50, 600}));
    bar.handleRect = Box(bar, {});
    bar.direction = SlideDirection::BottomToTop;
    bar.numberOfSteps = 3;
    // The bar is assigned while the list is switched off, so that it is in place when the list is
    // enabled.
    scroll.SetEnabled(false);
    scroll.verticalScrollbar = bar;
    scroll.SetEnabled(true);
    Frame();
    // The window shows 400 of 2400, a sixth, so the handle takes 100 of the bar's 600 and starts
    // at the top.
    EXPECT_TRUE(IsAt(*bar.handleRect, {450, 500, 50, 100}));

    Drag({470, 590}, {470, 400});
    // The handle has 500 to travel; 190 down from the top leaves it at 310 / 500 = 0.62. Three
    // steps allow 0, 0.5 and 1, so it snaps to the middle: half of 2000, with the handle at 250.
    EXPECT_EQ(Scrolled(scroll), 1000);
    EXPECT_TRUE(IsAt(*bar.handleRect, {450, 250, 50, 100}));
}

} // namespace
} // namespace Testing
