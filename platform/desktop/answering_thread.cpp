#include "platform/desktop/answering_thread.h"

#include "platform/core/launch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {

struct AnsweringThread::Shared {
    using Clock = std::chrono::steady_clock;

    std::chrono::milliseconds delay;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> answers;
    std::thread thread;
    bool started = false;
    bool busy = false;
    bool stopping = false;
    bool stalled = false;
    bool twice = false;

    bool IsIdle() const { return !started || stopping || (!busy && (answers.empty() || stalled)); }

    static void Run(const std::shared_ptr<Shared>& self) {
        std::unique_lock lock(self->mutex);
        for (;;) {
            if (self->stopping) return;
            if (self->answers.empty() || self->stalled) {
                self->idle.notify_all();
                self->wake.wait(lock);
                continue;
            }
            const Clock::time_point due = self->answers.front().first;
            if (Clock::now() < due) {
                self->wake.wait_until(lock, due);
                continue;
            }
            std::function<void()> answer = std::move(self->answers.front().second);
            self->answers.pop_front();
            const int times = self->twice ? 2 : 1;
            self->busy = true;
            lock.unlock();
            for (int i = 0; i < times; ++i) answer();
            // Let go of what the answer holds before the lock is taken again: it may be the last hold
            // on the owner, whose going stops this thread.
            answer = nullptr;
            lock.lock();
            self->busy = false;
        }
    }

    static void Stop(const std::shared_ptr<Shared>& self) {
        std::thread thread;
        {
            std::scoped_lock lock(self->mutex);
            if (!self->started) return;
            self->stopping = true;
            thread = std::move(self->thread);
        }
        self->wake.notify_all();
        self->idle.notify_all();
        if (thread.get_id() == std::this_thread::get_id()) {
            // An answer stopped its own thread; it ends once that answer returns.
            thread.detach();
            return;
        }
        if (thread.joinable()) thread.join();
        // Dropped outside the lock, for the same reason as an answer that has run.
        std::deque<std::pair<Clock::time_point, std::function<void()>>> dropped;
        std::scoped_lock lock(self->mutex);
        dropped.swap(self->answers);
        self->started = false;
        self->stopping = false;
    }
};

AnsweringThread::AnsweringThread(std::chrono::milliseconds delay) : shared(std::make_shared<Shared>()) {
    shared->delay = delay;
}

AnsweringThread::~AnsweringThread() {
    Shared::Stop(shared);
}

void AnsweringThread::Post(std::function<void()> answer) {
    bool start = false;
    {
        std::scoped_lock lock(shared->mutex);
        if (shared->stopping) return;
        shared->answers.emplace_back(Shared::Clock::now() + shared->delay, std::move(answer));
        start = !std::exchange(shared->started, true);
        // The thread holds the state it runs on, so that one stopped from within can finish.
        if (start) shared->thread = std::thread([self = shared] { Shared::Run(self); });
    }
    // The answers reach the launch's state, so they end before it does.
    if (start && Launch::IsRunning())
        Launch::OnShutdown([weak = std::weak_ptr<Shared>(shared)] {
            if (const auto self = weak.lock()) Shared::Stop(self);
        });
    shared->wake.notify_all();
}

void AnsweringThread::SetStalled(bool stalled) {
    {
        std::scoped_lock lock(shared->mutex);
        shared->stalled = stalled;
    }
    shared->wake.notify_all();
}

void AnsweringThread::SetAnswerTwice(bool twice) {
    std::scoped_lock lock(shared->mutex);
    shared->twice = twice;
}

void AnsweringThread::WaitUntilIdle() {
    std::unique_lock lock(shared->mutex);
    if (shared->thread.get_id() == std::this_thread::get_id()) return;
    shared->wake.notify_all();
    shared->idle.wait(lock, [this] { return shared->IsIdle(); });
}

void AnsweringThread::Stop() {
    Shared::Stop(shared);
}

} // namespace Platform
