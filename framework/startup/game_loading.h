#pragma once

#include "framework/startup/loading_task.h"

namespace Corvane {

/// The way from the first scene into the game: the tasks one by one, the scene load, the minimum time and,
/// in manual mode, the game's word that it is ready. The game scene runs behind the loading screen meanwhile.
class GameLoading {
public:
    /// Real seconds, the tasks' time included.
    static constexpr float MINIMUM_LOADING_TIME = 2;

    /// The progress from 0 to 1, and the message to show.
    static Event<float, const std::string&>& OnLoading();
    static Event<>& OnLoadingFinished();

    /// May be called while the tasks run. The task is kept for the whole launch.
    static void AddTask(std::shared_ptr<LoadingTask> task);

    static void LoadGameScene(SimpleCallback onSceneLoaded = {});

    /// Only the tasks.
    static void SimpleLoad(SimpleCallback onSceneLoaded = {});

    static void SetLoadingMessage(const std::string& message);

    /// Keeps the loading screen up until `MarkAsReadyToHide`.
    static void EnableManualControlMode();
    static void MarkAsReadyToHide();
};

} // namespace Corvane
