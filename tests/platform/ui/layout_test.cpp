/*
 * Builds small boxes on a canvas, gives them layout components, runs a frame or a forced rebuild
 * and compares the resulting rectangles with ones worked out by hand. Expected rectangles read x,
 * y, width, height, with y growing upwards. Most tests then change a setting and run another frame
 * to see the layout follow.
 */
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

using Layouts = CanvasStage;

/// Like wrapped text: the narrower, the taller.
class Paragraph final : public Image {
public:
    float PreferredWidth() const override { return 1000; }
    // Needs a settled width: 200 wide gives 50 tall, while a fresh zero-sized box would divide by
    // zero.
    float PreferredHeight() const override { return 10'000 / GetRectTransform().Size().x; }
};

TEST_F(Layouts, AColumnSettlesWidthsFirstAndGrowsToFitItsActiveChildren) {
    RectTransform& list = Box(canvas, {0, 0, 220, 900});
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({110, 900});
    auto& column = Add<VerticalLayoutGroup>(list);
    column.padding = Insets::All(10);
    column.spacing = 5;
    column.childControlWidth = column.childControlHeight = true;
    Add<ContentSizeFitter>(list).verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Paragraph &first = Add<Paragraph>(Box(list, {})), &second = Add<Paragraph>(Box(list, {}));
    Add<LayoutElement>(Box(list, {0, 0, 50, 50})).ignoreLayout = true;

    Layout::ForceRebuild(list);
    // Padding leaves 200 of the 220, so the height is 10 + 50 + 5 + 50 + 10 = 125. The pivot holds
    // the top at 900, which puts the bottom at 775.
    EXPECT_TRUE(IsAt(list, {0, 775, 220, 125}));
    EXPECT_TRUE(IsAt(second, {10, 785, 200, 50}));

    first.SetActive(false);
    Frame();
    EXPECT_TRUE(IsAt(list, {0, 830, 220, 70}));
    EXPECT_TRUE(IsAt(second, {10, 840, 200, 50}));
}

TEST_F(Layouts, ARowSharesSpareRoomByWeightAndShrinksTowardsMinimums) {
    RectTransform& rect = Box(canvas, {0, 0, 500, 100});
    Add<HorizontalLayoutGroup>(rect).childControlWidth = true;
    auto &left = Add<LayoutElement>(Box(rect, {0, 0, 1, 40})),
         &right = Add<LayoutElement>(Box(rect, {0, 0, 1, 40}));
    left.preferredWidth = right.preferredWidth = 100;
    Frame();
    EXPECT_TRUE(IsAt(left, {150, 30, 100, 40}));

    left.flexibleWidth = 1;
    right.flexibleWidth = 2;
    Frame();
    // The spare 300 is split 1 to 2: left grows to 200, right to 300.
    EXPECT_TRUE(IsAt(right, {200, 30, 300, 40}));

    left.minWidth = 100;
    rect.SetOffsetMax({150, 100});
    Frame();
    // Left keeps its minimum of 100, so right gets the remaining 50.
    EXPECT_TRUE(IsAt(right, {100, 30, 50, 40}));
}

TEST_F(Layouts, AChildMayBeAnimatedAwayUntilThePlacesChange) {
    RectTransform& rect = Box(canvas, {0, 0, 100, 100});
    auto& column = Add<VerticalLayoutGroup>(rect);
    RectTransform& row = Box(rect, {0, 0, 100, 50});
    Frame();
    row.SetAnchoredPosition(row.AnchoredPosition() + Vector2(0, 200));
    Frame();
    // Nothing in the layout changed, so the row keeps the added 200 above its centred 25.
    EXPECT_TRUE(IsAt(row, {0, 225, 100, 50}));

    column.childAlignment.y = 1;
    Frame();
    EXPECT_TRUE(IsAt(row, {0, 50, 100, 50}));
}

TEST_F(Layouts, AGridFillsRowsOrColumns) {
    RectTransform& rect = Box(canvas, {0, 0, 320, 500});
    auto& grid = Add<GridLayoutGroup>(rect);
    grid.spacing = {10, 20};
    grid.childAlignment = {0, 1};
    for (int cell = 0; cell < 5; ++cell) Box(rect, {});
    Frame();
    // Three cells and two gaps fill the 320, so the fifth cell is the second of row two: 500 - 100
    // - 20 - 100 = 280.
    EXPECT_TRUE(IsAt(rect.Child(4), {110, 280, 100, 100}));
    EXPECT_EQ(Layout::Measure(rect, VERTICAL).preferred, 220);

    grid.rowCount = 2;
    Frame();
    // A fixed row count fills downwards first, so the fifth cell starts the third column.
    EXPECT_TRUE(IsAt(rect.Child(4), {220, 400, 100, 100}));
}

TEST_F(Layouts, AnAspectFitterFitsInOrCoversItsParent) {
    auto& fitter = Add<AspectRatioFitter>(Box(Box(canvas, {0, 0, 400, 400}), {}));
    fitter.aspectRatio = 2;
    Frame();
    EXPECT_TRUE(IsAt(fitter, {0, 100, 400, 200}));
    fitter.aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    Frame();
    EXPECT_TRUE(IsAt(fitter, {-200, 0, 800, 400}));
}

} // namespace
} // namespace Testing
