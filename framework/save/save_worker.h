#pragma once

#include "framework/common.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Corvane {

/// The one thread that writes the save, so writes never overlap and never land out of order. Each write
/// holds the whole save, so one that is still waiting is dropped in favour of a newer one.
class SaveWorker {
public:
    ~SaveWorker() { Stop(); }

    /// Returns at once; after `Stop`, it runs the write itself. The write must not throw.
    void Submit(SimpleCallback write);

    void WaitUntilIdle();

    /// Finishes what was submitted and joins the thread.
    void Stop();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    SimpleCallback waiting;
    bool isWriting = false;
    bool isStopped = false;
    std::thread thread;
};

} // namespace Corvane
