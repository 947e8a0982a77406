/*
 * Runs a task and turns an exception from it into a `Failed` completion, so that listeners still
 * hear of its end.
 */
#include "framework/startup/loading_task.h"

#include "platform/core/log.h"

namespace Corvane {

void LoadingTask::Activate() {
    isActive = true;
    try {
        OnTaskActivated();
    } catch (const std::exception& error) {
        Log::Warning("[Loading]: A task failed: {}", error.what());
        CompleteTask(CompleteStatus::Failed);
    } catch (...) {
        CompleteTask(CompleteStatus::Failed);
    }
}

void LoadingTask::CompleteTask(CompleteStatus result) {
    // A task that completes and then throws keeps its first status.
    if (isFinished) return;
    // Both fields are set before the event, so listeners see a finished task.
    status = result;
    isFinished = true;
    OnTaskCompleted.Raise(status);
}

} // namespace Corvane
