/*
 * Boots a game of two scenes and records the order of its steps, from the first scene through
 * modules and loading tasks to the finished signal. Boot gives both scenes the same initializer,
 * so a module that ran twice would show in the steps. Loading tasks and manual mode are set up
 * from inside the first module, which means before loading begins. Time is moved by the stage's
 * waits, so the limits checked are in stage time. The last test uses a plain stage and calls the
 * screen settings directly.
 */
#include "framework/startup/game_loading.h"
#include "framework/startup/initializer.h"
#include "framework/startup/screen_settings.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Corvane;
using testing::ElementsAre;
using Status = LoadingTask::CompleteStatus;

struct ActionModule final : InitModule {
    SimpleCallback action;

    explicit ActionModule(SimpleCallback action) : action(std::move(action)) {}
    std::string_view ModuleName() const override { return "Action"; }
    void CreateComponent() override { action(); }
};

struct ActionTask final : LoadingTask {
    // By default a task does nothing when activated, so it stays active until someone completes
    // it.
    SimpleCallback action = [] {};

    void OnTaskActivated() override { action(); }
};

/// Two scenes, each with an initializer that has the same two modules around an empty entry.
class Boot final : public Stage {
public:
    std::vector<std::string> steps;

    explicit Boot(
        SimpleCallback setUp = [] {}, size_t sceneCount = 2)
        : Stage(NotLaunched{}), setUp(std::move(setUp)), sceneCount(sceneCount) {
        // Launched here and not by the base, so that Start runs as overridden and with setUp and
        // sceneCount already set.
        Launch();
    }

    // Needs at least one step in the list; building the first scene adds it.
    bool IsFinished() const { return steps.back() == "finished"; }

private:
    void Start(Application& application) override {
        GameLoading::OnLoadingFinished().Add([this] { steps.push_back("finished"); });
        std::vector<Scene> scenes{{"Init", [this] { Build("first scene"); }},
                                  {"Game", [this] { Build("game scene"); }}};
        // A count of 1 drops the game scene and leaves loading with nowhere to go.
        scenes.resize(sceneCount);
        application.Start(std::move(scenes));
    }

    void Build(const std::string& scene) {
        steps.push_back(scene);
        // The empty entry sits between two modules, so "last module" among the steps proves that
        // it was passed over and did not stop the rest.
        GameObject::Create("Initializer").AddComponent<Initializer>().initSettings.modules = {
            std::make_shared<ActionModule>(setUp), nullptr,
            std::make_shared<ActionModule>([this] { steps.push_back("last module"); })};
    }

    SimpleCallback setUp;
    size_t sceneCount;
};

TEST(StartUp, RunsOnceAndTheGameSceneWaitsOutTheMinimumTimeBehindTheScreen) {
    Boot boot;
    const Ref<GameObject> startUpObject = Initializer::InitializerObject();
    std::vector<std::string> messages;
    GameLoading::OnLoading().Add([&](float, const std::string& message) { messages.push_back(message); });

    boot.Wait(0.1s);
    // "last module" comes only once, although the game scene has an initializer too.
    EXPECT_THAT(boot.steps, ElementsAre("first scene", "last module", "game scene"));
    // This brings the time to 1.95 seconds, still too early. The next wait allows up to 2.1, so
    // the minimum of about two seconds is held to from both sides.
    boot.Wait(1.85s);
    EXPECT_FALSE(boot.IsFinished());
    EXPECT_TRUE(boot.WaitUntil([&] { return boot.IsFinished(); }, 0.15s));
    EXPECT_EQ(messages.front(), "Loading..");
    EXPECT_EQ(messages.back(), "Done");

    boot.Wait(3s);
    // Still four steps: the three above and one "finished", with nothing repeated later.
    EXPECT_EQ(boot.steps.size(), 4u);
    EXPECT_TRUE(startUpObject);
    EXPECT_TRUE(Initializer::IsModuleInitialized(typeid(ActionModule)));
    EXPECT_FALSE(Initializer::IsModuleInitialized(typeid(ScreenSettings)));
}

TEST(StartUp, TasksRunInTurnBeforeTheSceneWhateverBecomesOfThem) {
    const auto slow = std::make_shared<ActionTask>();
    const auto broken = std::make_shared<ActionTask>();
    broken->action = [] { throw std::runtime_error("no network"); };
    std::vector<Status> heard;
    // The second task is added while the first is reporting its end, so the queue must accept new
    // work at that point and run it before the scene loads.
    slow->OnTaskCompleted.Add([&](Status status) {
        heard.push_back(status);
        GameLoading::AddTask(broken);
    });
    Boot boot([&] { GameLoading::AddTask(slow); });

    boot.Wait(3s);
    // After three seconds the minimum time is already over, and only the open task holds back the
    // scene.
    EXPECT_TRUE(slow->IsActive());
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);

    slow->CompleteTask(Status::Completed);
    // A task ends once. This second call changes nothing, and the listener hears Completed alone.
    slow->CompleteTask(Status::Failed);
    EXPECT_TRUE(boot.WaitUntil([&] { return boot.IsFinished(); }, 0.2s)) << "The tasks' time counts";
    EXPECT_THAT(heard, ElementsAre(Status::Completed));
    // The exception from the task's action ends up as a Failed status and does not stop the
    // loading.
    EXPECT_EQ(broken->Status(), Status::Failed);
}

TEST(StartUp, InManualModeItWaitsForTheGameAndComplainsOnce) {
    Boot boot([] {
        GameLoading::EnableManualControlMode();
        GameLoading::MarkAsReadyToHide(); // Too early to count.
    });
    // Long enough for the complaint to appear, and to show that it is neither repeated nor ends
    // the wait by itself.
    boot.Wait(25s);
    EXPECT_FALSE(boot.IsFinished());
    EXPECT_EQ(boot.log.TakeErrors("forget to call MarkAsReadyToHide"), 1);
    GameLoading::MarkAsReadyToHide();
    EXPECT_TRUE(boot.WaitUntil([&] { return boot.IsFinished(); }, 0.1s));
}

TEST(StartUp, AMissingGameSceneIsReportedAndTheLoadingStillEnds) {
    Boot boot([] {}, 1);
    EXPECT_TRUE(boot.WaitUntil([&] { return boot.IsFinished(); }));
    EXPECT_EQ(boot.log.TakeErrors("First scene is missing!"), 1);
}

TEST(StartUp, TheFrameRateFollowsTheDisplayWhenItCan) {
    struct Case {
        bool isAutomatic;
        RefreshRate display;
        int expected;
    };
    Stage stage;
    // 60000/1001 is about 59.94 and gives 60; 145/2 is 72.5 and gives 72, not 73. A display that
    // reports 0/0 has no usable rate, so the default of 90 applies, as it does when the automatic
    // choice is off.
    for (const Case& test : {Case{true, {120, 1}, 120},
                             {true, {60000, 1001}, 60},
                             {true, {145, 2}, 72},
                             {true, {0, 0}, 90},
                             {false, {120, 1}, 90}}) {
        ScreenSettings settings;
        settings.setFrameRateAutomatically = test.isAutomatic;
        settings.defaultFrameRate = ScreenSettings::AllowedFrameRates::Rate90;
        stage.window->refreshRate = test.display;
        settings.CreateComponent();
        EXPECT_EQ(stage.window->targetFrameRate, test.expected);
    }
    EXPECT_EQ(stage.window->sleepTimeout, Window::NEVER_SLEEP);
}

} // namespace
} // namespace Testing
