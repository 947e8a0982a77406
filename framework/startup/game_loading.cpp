/*
 * Runs the loading sequence as coroutines that wait frame by frame and share one launch-wide
 * state. LoadGameScene goes through the tasks, then the next scene and the minimum time, then, in
 * manual mode, the wait for MarkAsReadyToHide. SimpleLoad has only the tasks, and both end by
 * calling the callback and then raising the finished event. Manual mode must be enabled before the
 * scene stage ends, because the flag is read once at that point.
 */
#include "framework/startup/game_loading.h"
#include "framework/language/language_utils.h"

#include "framework/tween/tween.h"
#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"

namespace Corvane {
namespace {

constexpr float READY_REMINDER_DELAY = 10;

struct LoadingState {
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
    // Null until a scene load starts. It owns the operation that LoadNextScene holds by reference
    // across frames.
    std::shared_ptr<AsyncOperation> loadingOperation;
    std::string loadingMessage;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    Event<float, const std::string&> onLoading;
    Event<> onLoadingFinished;
};

LoadingState& State() {
    return Launch::State<LoadingState>();
}

Routine RunTasks() {
    // By index: a task, or whoever hears that it completed, may add another.
    for (size_t index = 0; index < State().loadingTasks.size();) {
        // Refers to the task itself, not to the vector's slot, so it stays valid if Activate adds
        // a task and the vector reallocates.
        LoadingTask& task = *State().loadingTasks[index];
        if (!task.IsActive()) task.Activate();
        // An unfinished task keeps its index and is looked at again next frame; even one that
        // finishes on activation takes a frame.
        if (task.IsFinished()) ++index;
        co_await WaitForNextFrame();
    }
}

std::shared_ptr<AsyncOperation> StartNextScene() {
    // With two scenes and index 0 active, 1 < 2 loads scene 1; with index 1 active, 2 < 2 fails.
    const int nextScene = SceneManager::ActiveSceneIndex() + 1;
    if (nextScene < SceneManager::SceneCount()) return SceneManager::LoadSceneAsync(nextScene);
    Log::Error("[Loading]: First scene is missing!");
    // An operation that is already done lets the caller's loop end normally once the minimum time
    // is over.
    return std::make_shared<AsyncOperation>(AsyncOperation{.progress = 1, .isDone = true});
}

Routine LoadNextScene(double minimumFinishTime) {
    AsyncOperation& operation = *(State().loadingOperation = StartNextScene());
    operation.allowSceneActivation = false;
    // Tasks that took 0.5 s leave 1.5 s of the 2 s minimum to wait here; after 3 s of tasks only
    // the scene itself is waited for.
    while (!operation.isDone || Time::RealtimeSinceStartup() < minimumFinishTime) {
        co_await WaitForNextFrame();
        State().onLoading.Raise(1, State().loadingMessage);
        // Activation does not wait for the minimum time, which only delays the end of this loop.
        if (operation.progress >= AsyncOperation::HELD_PROGRESS) operation.allowSceneActivation = true;
    }
}

void RemindIfNotReady() {
    if (State().isReadyToHide) return;
    Log::Error(
        "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
}

void Finish(const SimpleCallback& onSceneLoaded) {
    Log::Info("[Loading]: Done after {:.2f} s.", Time::RealtimeSinceStartup());
    if (onSceneLoaded) onSceneLoaded();
    State().onLoadingFinished.Raise();
}

Routine LoadSceneRoutine(SimpleCallback onSceneLoaded) {
    // Forgets an earlier ready mark, so only one made after this point ends the manual wait.
    State().isReadyToHide = false;
    const double startTime = Time::RealtimeSinceStartup();
    co_await RunTasks();
    co_await LoadNextScene(startTime + GameLoading::MINIMUM_LOADING_TIME);

    if (State().manualControlMode) {
        // No owner: it only logs, and reads the loading's own state, which lasts for the launch.
        Tween::DelayedCall(READY_REMINDER_DELAY, RemindIfNotReady);
        while (!State().isReadyToHide) co_await WaitForNextFrame();
    }

    State().onLoading.Raise(1, "Done");
    // Gives listeners a frame with the last message before the callback runs.
    co_await WaitForNextFrame();
    Finish(onSceneLoaded);
}

Routine SimpleLoadRoutine(SimpleCallback onSceneLoaded) {
    co_await RunTasks();
    Finish(onSceneLoaded);
}

} // namespace

Event<float, const std::string&>& GameLoading::OnLoading() {
    return State().onLoading;
}

Event<>& GameLoading::OnLoadingFinished() {
    return State().onLoadingFinished;
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    State().loadingTasks.push_back(std::move(task));
}

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    SetLoadingMessage(Pellio::LanguageUtils::GetLocaleString("Loading"));
    // On the driver's object, which outlives the scene that this routine unloads.
    Tween::InvokeCoroutine(LoadSceneRoutine(std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
    // On the driver's object, which outlives the scene that this routine unloads.
    Tween::InvokeCoroutine(SimpleLoadRoutine(std::move(onSceneLoaded)));
}

void GameLoading::SetLoadingMessage(const std::string& message) {
    LoadingState& state = State();
    state.loadingMessage = message;
    // Before any scene load there is no operation to ask, so the progress goes out as 0.
    state.onLoading.Raise(state.loadingOperation ? state.loadingOperation->progress : 0, message);
}

void GameLoading::EnableManualControlMode() {
    State().manualControlMode = true;
}

void GameLoading::MarkAsReadyToHide() {
    State().isReadyToHide = true;
}

} // namespace Corvane
