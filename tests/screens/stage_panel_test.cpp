/*
 * Spawns rows of dots from prefabs built in code and reads each row back as a string: 'O' for a
 * dot in the active colour, 'o' for another dot, '-' for a child without a StageBehavior. The
 * fixture gives the panel its container and both prefabs before Initialise, and the tests then
 * compare strings after Spawn and Activate.
 */
#include "screens/templates/stage_panel.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::StageBehavior;
using Corvane::StagePanel;

constexpr Platform::Color GREY = Platform::Color::Hex(0x9EA3AD);
constexpr Platform::Color GOLD = Platform::Color::Hex(0xFFC421);

struct Dots : ::testing::Test {
    Stage stage;
    // Declared after the stage, so it is built once the application runs and destroyed before it.
    StagePanel panel;

    Dots() {
        panel.containerTransform = Platform::RectTransform::Create("Dots");
        panel.stagePrefab = Platform::Prefab("Dot", [](Platform::GameObject& root) {
            auto& dot = root.AddComponent<StageBehavior>();
            dot.centerImage = root.AddComponent<Platform::Image>();
            dot.defaultColor = GREY;
            dot.activeColor = GOLD;
        });
        panel.spacerPrefab = Platform::Prefab("Spacer", [](Platform::GameObject&) {});
        panel.Initialise();
    }

    /// The shown children of the row, in order.
    std::string Row() const {
        std::string row;
        const Platform::Transform& container = *panel.containerTransform;
        for (int i = 0; i < container.ChildCount(); ++i) {
            const Platform::GameObject& child = container.Child(i).Object();
            // A child that is switched off is left out, so the string tells what shows and not
            // what the container holds.
            if (!child.ActiveSelf()) continue;
            const auto* dot = child.GetComponent<StageBehavior>();
            row += !dot ? '-' : dot->centerImage->color == GOLD ? 'O' : 'o';
        }
        return row;
    }
};

TEST_F(Dots, SpacersGoBetweenDotsAndARespawnStartsOver) {
    panel.Spawn(3);
    panel.Activate(1);
    EXPECT_EQ(Row(), "o-O-o");

    // Reused dots come back in their default colour, in order, with one spacer fewer than dots.
    panel.Spawn(2);
    EXPECT_EQ(Row(), "o-o");
    // Two dots have the indices 0 and 1, so 2 and -1 lie just past either end and must leave the
    // row as it is.
    panel.Activate(2);
    panel.Activate(-1);
    EXPECT_EQ(Row(), "o-o");
}

TEST_F(Dots, ASingleStageShowsNothing) {
    panel.Spawn(1);
    EXPECT_EQ(Row(), "");
    // The stage still counts although its dot is hidden.
    EXPECT_EQ(panel.Stages().size(), 1U);
}

} // namespace
} // namespace Testing
