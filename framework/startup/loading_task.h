#pragma once

#include "framework/common.h"
#include "platform/core/event.h"

namespace Corvane {

/// Work that must be over before the game scene loads. It completes exactly once.
class LoadingTask : public Referable {
public:
    enum class CompleteStatus { Skipped = 0, Completed = 1, Failed = 2 };

    Event<CompleteStatus> OnTaskCompleted;

    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }
    CompleteStatus Status() const { return status; }

    /// Starts the work. A task that throws has failed, so it cannot stall the loading.
    void Activate();

    /// Only the first call counts.
    void CompleteTask(CompleteStatus result);

protected:
    /// Calls `CompleteTask`, at once or later.
    virtual void OnTaskActivated() = 0;

private:
    bool isActive = false;
    bool isFinished = false;
    CompleteStatus status = CompleteStatus::Skipped;
};

} // namespace Corvane
