#include "framework/effects/floating_text_controller.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct FloatingTexts : testing::Test {
    Stage stage;
    FloatingTextController& controller =
        GameObject::Create("controller").AddComponent<FloatingTextController>();

    FloatingTexts() {
        const Prefab gain = UIPrefab("Gain", [](RectTransform& root) {
            root.Object().AddComponent<FloatingTextBehavior>().textRef = root.Object().AddComponent<Text>();
        });
        const Prefab hit = UIPrefab("Hit", [](RectTransform& root) {
            root.Object().AddComponent<FloatingTextHitBehavior>().floatingText =
                root.Object().AddComponent<Text>();
        });
        controller.floatingTextCases = {{"Broken", {}}, {"Gain", gain}, {"Hit", hit}};
        controller.Init();
        EXPECT_EQ(stage.log.TakeErrors("Floating Text (Broken) initialization failed."), 1);
    }

    static FloatingTextBaseBehavior* Spawn(std::string_view kind) {
        return FloatingTextController::SpawnFloatingText(kind, "+5", {2, 0, 0}, {}, Color::White());
    }
};

TEST_F(FloatingTexts, EachKindPlaysOutThenHidesItself) {
    EXPECT_EQ(Spawn("Broken"), nullptr);
    const auto* gain = Spawn("Gain");
    const auto* hit = Spawn("Hit");
    EXPECT_EQ(gain->textRef->GetText(), "+5");
    stage.Wait(0.6s);
    EXPECT_TRUE(hit->IsActiveAndEnabled());
    stage.Wait(0.2s);
    EXPECT_FALSE(hit->IsActiveAndEnabled());
    stage.Wait(0.3s);
    EXPECT_FALSE(gain->IsActiveAndEnabled());
    EXPECT_EQ(gain->GetTransform().Position(), Vector3(2, 1, 0));
}

TEST_F(FloatingTexts, ALabelTakenBackEarlyGetsAWholeSecondOuting) {
    const auto* label = Spawn("Gain");
    stage.Wait(0.8s);
    FloatingTextController::Unload();
    EXPECT_EQ(Spawn("Gain"), label);
    stage.Wait(0.8s);
    EXPECT_TRUE(label->IsActiveAndEnabled());
}

} // namespace
} // namespace Testing
