/*
 * Pins down which callbacks a component gets, in what order and in which frame, from creation
 * through pauses and scene changes to destruction. Witnesses append their callbacks to the
 * fixture's journal, the tests step the stage frame by frame, and Take hands over the entries
 * since the last call and empties the journal. Where only later entries matter, the start-up ones
 * are taken and dropped first. The scene tests launch a stage of their own with a list of scenes.
 */
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/scene/input.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes every callback it gets into the journal, as "name.callback".
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal(journal) {}

    std::function<void()> onFrame;

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachFrame() override {
        // Noted before onFrame runs, so the entry is there even if onFrame throws.
        Note("frame");
        if (onFrame) onFrame();
    }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void WhenFocusChanged(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void WhenQuitting() override { Note("quitting"); }
    void Note(const std::string& callback) { journal.push_back(Name() + "." + callback); }

    Journal& journal;
};

struct Lifecycle : testing::Test {
    // Declared before the stage and so destroyed after it: witnesses hold a reference to it and
    // may still write while the stage is torn down.
    Journal journal;
    Stage stage;

    Witness& Add(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<Witness>(journal);
    }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, ATemplateWakesOnlyOnceItIsWholeAndAnInactivePartAtItsFirstShowing) {
    Ref<Witness> popup;
    const Prefab prefab("root", [&](GameObject& root) {
        root.AddComponent<Witness>(journal);
        Add("child", &root.GetTransform());
        popup = Add("popup", &root.GetTransform());
        popup->SetActive(false);
        EXPECT_THAT(journal, IsEmpty());
    });

    prefab.Instantiate();
    // The popup is missing since it was made inactive while the template was built; its creation
    // waits until SetActive(true), which then calls it back at once, without a frame.
    EXPECT_THAT(Take(), ElementsAre("root.created", "root.enabled", "child.created", "child.enabled"));
    stage.Frame();
    EXPECT_THAT(Take(), ElementsAre("root.started", "child.started", "root.frame", "child.frame"));

    popup->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("popup.created", "popup.enabled"));

    EXPECT_TRUE(prefab.Prototype().GetComponent<Witness>());
    EXPECT_THAT(journal, IsEmpty());
    // The three are the instance's root, child and popup. The prototype's witnesses are not found
    // and have written nothing.
    EXPECT_EQ(FindComponents<Witness>(Inactive::Include).size(), 3u);
}

TEST_F(Lifecycle, ReactivationEnablesAgainButNeitherCreatesNorStarts) {
    Witness& parent = Add("parent");
    Add("child", &parent.GetTransform());
    stage.Frame();
    Take();

    parent.SetActive(false);
    stage.Frame();
    parent.SetActive(true);
    stage.Frame();
    EXPECT_THAT(Take(), ElementsAre("parent.disabled", "child.disabled", "parent.enabled", "child.enabled",
                                    "parent.frame", "child.frame"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndThenHandlesReadAsNull) {
    const Ref<Witness> parent = Add("parent");
    const Ref<Witness> child = Add("child", &parent->GetTransform());
    stage.Frame();
    Take();

    Destroy(parent->Object());
    Destroy(parent->Object());
    EXPECT_TRUE(child);
    stage.Frame();
    EXPECT_THAT(Take(), ElementsAre("parent.frame", "child.frame", "parent.disabled", "child.disabled",
                                    "parent.destroyed", "child.destroyed"));
    // The handles are read after a new object exists, so they must not come to refer to it if its
    // place in memory is used again.
    Add("newcomer");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Lifecycle, AStepSurvivesExceptionsAndChangesToItsOwnList) {
    Witness& first = Add("first");
    Witness& second = Add("second");
    Add("third");
    stage.Frame();
    Take();

    first.onFrame = [&] {
        // The second comes later in the same step, so it loses its frame at once; the third still
        // gets its own though the first has thrown.
        second.SetEnabled(false);
        throw std::runtime_error("boom");
    };
    stage.Frame();
    EXPECT_THAT(Take(), ElementsAre("first.frame", "second.disabled", "third.frame"));
    EXPECT_EQ(stage.log.TakeErrors("boom"), 1);
}

TEST_F(Lifecycle, PausingAndQuittingEachLoseTheFocusFirstAndALongGapIsClamped) {
    Add("a");
    stage.Frame();
    Take();

    stage.PauseFor(1h);
    EXPECT_THAT(Take(), ElementsAre("a.unfocused", "a.paused", "a.resumed", "a.focused", "a.frame"));
    EXPECT_EQ(Time::DeltaTime(), Time::MAX_DELTA_TIME);

    Time::SetTimeScale(0);
    stage.RelaunchAfter();
    EXPECT_THAT(Take(), ElementsAre("a.unfocused", "a.quitting", "a.disabled", "a.destroyed"));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Lifecycle, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    using enum WindowEvent::Type;
    // Both events wait before one frame begins. The first frame takes only the press, with its
    // position, and leaves the release to the next, or a quick click would be missed.
    stage.window->events = {{PointerDown, {1, 2}}, {PointerUp, {3, 4}}};
    stage.Frame();
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(1, 2));
    stage.Frame();
    EXPECT_TRUE(Input::WasPointerReleased());
}

class TwoScenes : public Stage {
public:
    explicit TwoScenes(std::vector<Scene> scenes) : Stage(NotLaunched{}), scenes(std::move(scenes)) {
        // Launch has to wait for this body: while the Stage constructor runs, scenes does not
        // exist yet and a call to Start would not reach the override.
        Launch();
    }

private:
    void Start(Application& application) override { application.Start(scenes); }
    std::vector<Scene> scenes;
};

TEST(Scenes, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
    Ref<GameObject> kept, dropped, arrived;
    const auto first = [&] {
        dropped = GameObject::Create("dropped");
        kept = GameObject::Create("kept");
        kept->KeepAcrossScenes();
    };
    TwoScenes stage({{"First", first}, {"Second", [&] { arrived = GameObject::Create("arrived"); }}});

    const auto loading = SceneManager::LoadSceneAsync(1);
    loading->allowSceneActivation = false;
    // Held back, the load stops at HELD_PROGRESS although frames go by, and the second scene is
    // not built.
    stage.Frame(5);
    EXPECT_EQ(loading->progress, AsyncOperation::HELD_PROGRESS);
    EXPECT_FALSE(arrived);

    loading->allowSceneActivation = true;
    stage.Frame();
    EXPECT_TRUE(loading->isDone && kept && arrived && !dropped);
}

TEST(Scenes, BadDataInACallbackEndsStartUp) {
    struct Loader : Component {
        void WhenCreated() override { throw DataError("lives.json", "max", "is negative"); }
    };
    const Scene scene{"First", [] { GameObject::Create("loader").AddComponent<Loader>(); }};
    // Unlike the exception in a frame, which is logged and survived, a DataError during the launch
    // leaves the constructor.
    EXPECT_THROW(TwoScenes({scene}), DataError);
}

} // namespace
} // namespace Testing
