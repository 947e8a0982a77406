/*
 * Plays three kinds of floating label from spawn to hiding, and checks that a reused label carries
 * nothing over from its previous outing. The fixture registers a prefab for each kind with the
 * controller before its Init, and Spawn then asks for them by name through static calls. Tests
 * keep the returned pointer, since a hidden label stays in existence and is handed out again.
 */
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
        // Unlike the other two kinds, this one keeps its icon and text inside a container with its
        // own canvas group.
        const Prefab upgrade = UIPrefab("Upgrade", [](RectTransform& root) {
            auto& label = root.Object().AddComponent<FloatingTextUpgradesBehavior>();
            RectTransform& container = RectTransform::Create("Container", &root);
            label.containerTransform = container;
            label.containerCanvasGroup = container.Object().AddComponent<CanvasGroup>();
            label.iconImage = RectTransform::Create("Icon", &container).Object().AddComponent<Image>();
            label.floatingText = RectTransform::Create("Text", &container).Object().AddComponent<Text>();
        });
        // The case without a prefab costs one logged error and leaves the others usable; spawning
        // it later returns null.
        controller.floatingTextCases = {{"Broken", {}}, {"Gain", gain}, {"Hit", hit}, {"Upgrade", upgrade}};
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
    // The hit label ends between 0.6 and 0.8 seconds and the gain label by 1.1, having risen one
    // unit from (2, 0, 0).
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
    // By now 1.6 seconds have passed since the first spawn. An ending left over from the first
    // outing would have hidden the label already.
    stage.Wait(0.8s);
    EXPECT_TRUE(label->IsActiveAndEnabled());
}

TEST_F(FloatingTexts, AnUpgradeLabelTracksItsTargetOnlyWhenFixedAfterItsOuting) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    Transform& target = GameObject::Create("Target").GetTransform();
    // The cast holds because the "Upgrade" prefab has this component on its root.
    auto* label = static_cast<FloatingTextUpgradesBehavior*>(Spawn("Upgrade"));
    label->GetTransform().SetParent(&parent);
    label->FixToTarget(target, {0, 1, 0});
    // Moved after the label was fixed to it, so the label has to follow: (5, 0, 0) plus the offset
    // gives (5, 1, 0).
    target.SetPosition({5, 0, 0});
    stage.Wait(0.5s);
    EXPECT_EQ(label->GetTransform().Position(), Vector3(5, 1, 0));
    EXPECT_EQ(label->floatingText->GetText(), "+5");

    stage.Wait(0.6s);
    EXPECT_FALSE(label->IsActiveAndEnabled());
    EXPECT_EQ(label->GetTransform().Parent(), nullptr) << "Hidden labels leave whatever they were put in";

    // Fixed while hidden, then spawned again. If the target still held, the label would end up at
    // (-5, 1, 0) and not at its spawn point.
    label->FixToTarget(target, {0, 1, 0});
    EXPECT_EQ(Spawn("Upgrade"), label);
    target.SetPosition({-5, 0, 0});
    stage.Wait(0.2s);
    EXPECT_EQ(label->GetTransform().Position(), Vector3(2, 0, 0)) << "Its outing let go of the old target";
}

} // namespace
} // namespace Testing
