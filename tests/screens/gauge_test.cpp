/*
 * Checks the result page's gauge and its flashing label on a bare Stage, without playing a level,
 * and the short form of currency amounts. The gauge tests build a database, hand it to a new
 * GaugeMultiplier and ask for the multiplier at an angle. The flash tests compare the label's
 * scale and colour with those it had before its first flash.
 */
#include "platform/scene/game_object.h"
#include "platform/text/text.h"
#include "screens/results/gauge_multiplier.h"
#include "screens/results/shine_effect.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Pellio;

// The five sections run X2, X3, X5, X4, X10 along the gauge, not in rising order. `values` decides
// which of these kinds have a number to pay, so a test can leave one out.
GaugeMultiplierDatabase Database(std::vector<GaugeMultiplierValueSO> values) {
    GaugeMultiplierDatabase database;
    database.multipliers = std::move(values);
    database.multiplierConfigs.push_back({.config = MultiplierConfigEnum::Standard,
                                          .section1Multiplier = MultiplierEnum::X2,
                                          .section2Multiplier = MultiplierEnum::X3,
                                          .section3Multiplier = MultiplierEnum::X5,
                                          .section4Multiplier = MultiplierEnum::X4,
                                          .section5Multiplier = MultiplierEnum::X10});
    return database;
}

int MultiplierAt(const GaugeMultiplierDatabase& database, float angle) {
    Stage stage;
    auto& gauge = GameObject::Create("Gauge").AddComponent<GaugeMultiplier>();
    // The gauge needs its database before SetMultiplierConfig, and the configuration before it is
    // asked for an angle.
    gauge.multiplierDatabase = std::make_shared<const GaugeMultiplierDatabase>(database);
    gauge.SetMultiplierConfig();
    return gauge.GetMultiplierAtPosition(angle);
}

TEST(Gauge, EachAngleFallsInOneSectionAndTheLastIncludesItsEnd) {
    const auto database = Database({{MultiplierEnum::X2, "", 2},
                                    {MultiplierEnum::X3, "", 3},
                                    {MultiplierEnum::X4, "", 4},
                                    {MultiplierEnum::X5, "", 5},
                                    {MultiplierEnum::X10, "", 10}});
    // Pairs such as -61.3 and -61.2, or 63.2 and 63.3, stand on either side of a border. 90 still
    // belongs to the last section, while angles beyond either end pay once.
    const std::pair<float, int> cases[] = {
        {-90, 2},   {-61.3f, 2}, {-61.2f, 3}, {-23.4f, 5}, {21.6f, 4},
        {63.2f, 4}, {63.3f, 10}, {90, 10},    {90.5f, 1},  {-91, 1},
    };
    for (const auto& [angle, multiplier] : cases)
        EXPECT_EQ(MultiplierAt(database, angle), multiplier) << angle;
}

// An angle of 80 falls in the X10 section, which neither list gives a value: the first list
// answers with its X2 value, 2, and the second, having no X2, with 1.
TEST(Gauge, AKindWithoutAValueFallsBackToX2AndWithoutThatPaysOnce) {
    EXPECT_EQ(MultiplierAt(Database({{MultiplierEnum::X2, "", 2}, {MultiplierEnum::X3, "", 3}}), 80), 2);
    EXPECT_EQ(MultiplierAt(Database({{MultiplierEnum::X3, "", 3}}), 80), 1);
    EXPECT_EQ(MultiplierAt(GaugeMultiplierDatabase{}, 0), 1) << "no configuration at all";
}

TEST(TextAnimator, EachFlashEndsAtTheOriginalColourAndScaleHoweverItEnds) {
    Stage stage;
    GameObject& gauge = GameObject::Create("Gauge");
    GameObject& label = GameObject::Create("Reward", &gauge.GetTransform());
    Text& text = label.AddComponent<Text>();
    const Color original = text.color;
    auto& animator = label.AddComponent<TextAnimator>();
    const auto expectOriginal = [&](const char* when) {
        EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(1)) << when;
        EXPECT_EQ(text.color, original) << when;
    };

    animator.PlayFlashAnimation();
    stage.Frame();
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(animator.scaleMultiplier)) << "flashing";
    EXPECT_EQ(text.color, animator.flashColor);
    stage.Wait(1.1s);
    expectOriginal("run out");

    animator.PlayFlashAnimation();
    stage.Wait(0.05s);
    // Starts while the first flash still has the label changed, so the animator must not take the
    // current look for the original.
    animator.PlayFlashAnimation();
    stage.Wait(1.1s);
    expectOriginal("restarted in a flash");

    // The page hides the gauge in the frame in which its last stop began a flash.
    animator.PlayFlashAnimation();
    // No frame runs between hiding and the check, so the label has to be restored during the
    // deactivation itself.
    gauge.SetActive(false);
    expectOriginal("cut short");
    gauge.SetActive(true);
    animator.PlayFlashAnimation();
    // Had the cut flash left its scale behind, this one would enlarge it again and miss
    // scaleMultiplier.
    stage.Frame();
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(animator.scaleMultiplier))
        << "from the original size";
    stage.Wait(1.1s);
    expectOriginal("the next flash run out");
}

TEST(CurrencyHelper, AbbreviatesThousandsWithUpToThreeDigits) {
    // Trailing zeros are dropped, as in 1.5K, and the decimals shrink as the whole part grows:
    // 1.23K, 12.3K, 123K.
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},       {999, "999"},   {1000, "1K"},     {1500, "1.5K"},    {1234, "1.23K"},
        {12345, "12.3K"}, {10000, "10K"}, {123456, "123K"}, {2500000, "2.5M"}, {2000000000, "2B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyHelper::Format(value), text) << value;
    EXPECT_EQ(CurrencyHelper::GetDigits(-1), "");
    EXPECT_EQ(CurrencyHelper::GetDigits(6), "");
}

} // namespace
} // namespace Testing
