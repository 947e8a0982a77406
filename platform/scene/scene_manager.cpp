/*
 * Keeps the list of scenes and swaps the current one for another. A load request only records an
 * index and an operation; the swap happens in a later advance step, once the operation allows
 * activation. Starting up activates the first scene directly, through the same swap.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/scene/world.h"

namespace Platform {
namespace {

struct SceneState {
    std::vector<Scene> scenes;
    int activeIndex = 0;
    int loadingIndex = 0;
    std::shared_ptr<AsyncOperation> loading;
    Event<const std::string&> sceneLoaded;
};

SceneState& State() {
    return Launch::State<SceneState>();
}

// The order matters: the old scene goes first, the index is already the new one while the objects
// are built, and listeners hear of the load before the pending starts run.
void Activate(int buildIndex) {
    const StartUpScope startUp;
    const Scene& scene = State().scenes[size_t(buildIndex)];
    World::Current().UnloadScene();
    State().activeIndex = buildIndex;
    World::Current().Build(scene.build);
    Guarded([&] { State().sceneLoaded.Raise(scene.name); });
    World::Current().RunPendingStarts();
}

} // namespace

int SceneManager::SceneCount() {
    return static_cast<int>(State().scenes.size());
}

int SceneManager::ActiveSceneIndex() {
    return State().activeIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount())
        throw std::out_of_range("There is no scene with the build index " + std::to_string(buildIndex));
    State().loadingIndex = buildIndex;
    // One load is pending at a time, so another request replaces this one.
    return State().loading = std::make_shared<AsyncOperation>();
}

Event<const std::string&>& SceneManager::SceneLoaded() {
    return State().sceneLoaded;
}

void SceneManager::Start(std::vector<Scene> scenes) {
    State().scenes = std::move(scenes);
    if (SceneCount() > 0) Activate(0);
}

void SceneManager::AdvanceLoading() {
    if (!State().loading) return;
    State().loading->progress = AsyncOperation::HELD_PROGRESS;
    if (!State().loading->allowSceneActivation) return;

    // Cleared before activation, so that a load requested while the new scene wakes is kept rather
    // than wiped.
    const auto operation = std::exchange(State().loading, nullptr);
    Activate(State().loadingIndex);
    operation->progress = 1;
    operation->isDone = true;
}

} // namespace Platform
