/*
 * Passes writes to one background thread, started by the first submission, through a single slot
 * that a mutex and a condition variable guard together with both flags.
 */
#include "framework/save/save_worker.h"

#include <utility>

namespace Corvane {

void SaveWorker::Submit(SimpleCallback write) {
    std::unique_lock lock(mutex);
    if (isStopped) return write();
    waiting = std::move(write);
    if (!thread.joinable()) thread = std::thread(&SaveWorker::Run, this);
    changed.notify_all();
}

void SaveWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !isWriting; });
}

void SaveWorker::Stop() {
    {
        const std::lock_guard lock(mutex);
        isStopped = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void SaveWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || isStopped; });
        // Reached with an empty slot only after a stop, so a write still waiting then runs first.
        if (!waiting) return;

        const SimpleCallback write = std::exchange(waiting, nullptr);
        isWriting = true;
        // Unlocked so that Submit can refill the slot during a slow write.
        lock.unlock();
        write();
        lock.lock();
        isWriting = false;
        changed.notify_all();
    }
}

} // namespace Corvane
