#pragma once

// The thread from which a stand-in for an outside service answers, as the real service answers from a
// thread of its own. Answers run one at a time, in the order they were posted, each no sooner than the
// delay after its posting. Tests can hold them back, as a service that stalls, or have each run twice,
// as a service that repeats itself.
//
// Invariant: the thread is joined before the launch that started it tears down its state, and before
// its owner goes. Answers that had not run by then are dropped; a later post starts a new thread.

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

class AnsweringThread {
public:
    explicit AnsweringThread(std::chrono::milliseconds delay = {});
    ~AnsweringThread();
    AnsweringThread(const AnsweringThread&) = delete;
    AnsweringThread& operator=(const AnsweringThread&) = delete;

    /// Safe from any thread, the answering one included.
    void Post(std::function<void()> answer);

    /// Holds every answer back until `SetStalled(false)`.
    void SetStalled(bool stalled);

    /// Every answer runs twice.
    void SetAnswerTwice(bool twice);

    /// Blocks until every answer that is not held back has run, those they posted included. On the
    /// answering thread itself it returns at once, since that thread cannot wait for itself.
    void WaitUntilIdle();

    /// Joins the thread. From an answer it lets the thread end on its own instead.
    void Stop();

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace Platform
