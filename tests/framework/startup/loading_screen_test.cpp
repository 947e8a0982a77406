/*
 * Starts a two-scene game whose first scene holds a loading screen, and checks how that screen
 * leaves and where the message canvas ends up. The initializer's module is in manual mode, so the
 * screen stays until the test calls MarkAsReadyToHide. The message template is passed in by each
 * test, which allows a good one, a bad one or none.
 */
#include "framework/startup/game_loading.h"
#include "framework/startup/initializer.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/loading_graphics.h"
#include "framework/tween/tween_init_module.h"
#include "framework/ui/system_message.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

template <class T>
T& AddChild(Transform& parent) {
    return GameObject::Create<RectTransform>("Child", &parent).AddComponent<T>();
}

/// A first scene with a loading screen, in manual mode, and an empty game scene.
class FirstScene final : public Stage {
public:
    // Turns false once the screen is destroyed, which is how a test sees that it has gone.
    Ref<LoadingGraphics> screen;

    // The base is built without launching, and Launch is called here. During the base's
    // constructor a virtual call would not reach this class's Start, and the messages would not be
    // set yet.
    explicit FirstScene(Prefab messages = {}) : Stage(NotLaunched{}), messages(std::move(messages)) {
        Launch();
    }

private:
    void Start(Application& application) override {
        application.Start({{"Init", [this] { Build(); }}, {"Game", [] {}}});
    }

    void Build() {
        const auto module = std::make_shared<InitializerInitModule>();
        module->manualControlMode = true;
        module->systemMessagesPrefab = messages;
        GameObject::Create("Initializer").AddComponent<Initializer>().initSettings.modules = {
            module, std::make_shared<TweenInitModule>()};

        GameObject& root = GameObject::Create<RectTransform>("Loading screen");
        root.AddComponent<Canvas>();
        screen = root.AddComponent<LoadingGraphics>();
        screen->canvasScaler = root.AddComponent<CanvasScaler>();
        screen->backgroundImage = AddChild<Image>(root.GetTransform());
        screen->loadingText = AddChild<Text>(root.GetTransform());
    }

    Prefab messages;
};

TEST(LoadingScreen, StaysUntilTheGameIsReadyThenFadesInRealTimeAndGoes) {
    FirstScene scene;
    scene.Wait(3s);
    GameLoading::SetLoadingMessage("Nearly");
    EXPECT_EQ(scene.screen->loadingText->GetText(), "Nearly");
    EXPECT_EQ(scene.screen->backgroundImage->color.a, 1);

    // With game time stopped, only a fade that runs on real time can make progress.
    Time::SetTimeScale(0);
    GameLoading::MarkAsReadyToHide();
    // Half the opacity is left after 0.33 seconds, so the fade lasts about 0.66. The second wait
    // brings the total to 0.68, by when the object must be gone.
    scene.Wait(0.33s);
    EXPECT_NEAR(scene.screen->backgroundImage->color.a, 0.5f, 0.1f);
    EXPECT_NEAR(scene.screen->loadingText->color.a, 0.5f, 0.1f);
    scene.Wait(0.35s);
    EXPECT_FALSE(scene.screen);
}

TEST(MessageCanvas, GoesUnderTheStartUpObjectWithTheTweenDriverAndOutlivesTheFirstScene) {
    FirstScene scene(Prefab(
        "Messages", [](GameObject& root) { root.AddComponent<SystemMessage>().SetActive(false); },
        GameObject::Create<RectTransform>));
    // Long enough for the game scene to replace the first one, so what is found afterwards has
    // outlived its scene.
    scene.Wait(1s);
    const auto* messages =
        Initializer::InitializerObject()->GetComponentInChildren<SystemMessage>(Inactive::Include);
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->Name(), "Messages");
    EXPECT_TRUE(Initializer::InitializerObject()->GetComponent<Tween>());
}

TEST(MessageCanvas, ATemplateWithoutTheComponentIsRefused) {
    FirstScene scene(Prefab("Messages", [](GameObject&) {}));
    EXPECT_EQ(scene.log.TakeErrors("doesn't have the SystemMessage component"), 1);
    // Refusing the template must not leave a copy of it under the start-up object.
    EXPECT_TRUE(Initializer::InitializerTransform()->Children().empty());
}

} // namespace
} // namespace Testing
