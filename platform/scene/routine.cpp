/*
 * Runs coroutines as tasks that are resumed when their waits are over. Starting a routine runs it
 * at once to its first wait; after that, passes over the schedule resume the tasks that are due.
 * An awaited wait is recorded in the task and an awaited routine is pushed on the task's stack,
 * and the resume loop acts on either once the coroutine has suspended. Finishing and stopping set
 * the same flag, and flagged tasks stay in the schedule until the sweep.
 */
#include "platform/scene/routine.h"

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/scene/component.h"

#include <memory>
#include <vector>

namespace Platform {

/// One started routine with the routines it is waiting on. Stopping only sets a flag: the coroutine is
/// freed by the sweep, when it cannot be on the call stack.
struct RoutineTask final : Referable {
    RoutineTask(const Component& owner, Routine routine) : owner(&owner), root(std::move(routine)) {
        Enter(root.handle);
    }

    void Enter(Routine::Handle routine) {
        // The promise needs its task before the first resume, because its awaits report to it.
        routine.promise().task = this;
        stack.push_back(routine);
    }

    void BeginWait(Wait wait) {
        isWaiting = true;
        kind = wait.kind;
        waitFrame = Time::FrameCount();
        // `kind` must be set by now, because Now() picks the clock by it. A wait of 2 game seconds
        // begun at 10 wakes at 12.
        wakeAt = Now() + wait.seconds;
    }

    double Now() const { return kind == Wait::Kind::RealSeconds ? Time::UnscaledTime() : Time::GameTime(); }

    bool IsDue() const {
        // Frame lengths are floats: without this slack, 60 frames of 1/60 s can fall short of a second.
        constexpr double SLACK = 1e-5;
        // The frame test makes even a wait of 0 seconds last until a later frame.
        return kind != Wait::Kind::EndOfFrame && Time::FrameCount() > waitFrame && Now() + SLACK >= wakeAt;
    }

    /// Runs to the next wait, through any nested routines that start or end on the way.
    void Resume() {
        isWaiting = false;
        while (!isWaiting && !hasEnded) {
            const Routine::Handle innermost = stack.back();
            innermost.resume();
            // If a nested routine was entered, it is now on top and runs on the next turn. If the
            // innermost one finished, it is popped and the routine that awaited it goes on.
            if (stack.back() == innermost && innermost.done()) stack.pop_back();
            if (stack.empty()) hasEnded = true;
        }
        // A nested routine's failure is rethrown inside the routine that awaits it, so only one
        // that escapes the root arrives here.
        if (const auto failure = std::exchange(root.handle.promise().failure, {}))
            Guarded([&] { std::rethrow_exception(failure); });
    }

    const Component* owner;
    Routine root;
    // Borrowed handles, outermost first; `root` owns the outer coroutine.
    std::vector<Routine::Handle> stack;
    Wait::Kind kind = Wait::Kind::Frame;
    int waitFrame = 0;
    double wakeAt = 0;
    bool isWaiting = false;
    bool hasEnded = false;
};

namespace {

struct Schedule {
    // Held by pointer, so that a running task keeps its address when the vector grows.
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

template <class Predicate>
void ResumeIf(Predicate isDue) {
    auto& tasks = Launch::State<Schedule>().tasks;
    // By index and with the count fixed beforehand, because a resumed routine may start others and
    // so reallocate the vector. Those have already run to their first wait and are left for a
    // later pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (!tasks[i]->hasEnded && isDue(*tasks[i])) tasks[i]->Resume();
}

} // namespace

Routine::promise_type::Waiting Routine::promise_type::await_transform(Wait wait) {
    task->BeginWait(wait);
    return {};
}

void Routine::promise_type::Nested::await_suspend(Handle outer) const {
    outer.promise().task->Enter(inner);
}

void Routine::promise_type::Nested::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    return task && !task->hasEnded;
}

void RoutineHandle::Stop() {
    if (task) task->hasEnded = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    auto& tasks = Launch::State<Schedule>().tasks;
    RoutineHandle handle;
    handle.task = tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine))).get();
    handle.task->Resume();
    return handle;
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& task : Launch::State<Schedule>().tasks)
        if (task->owner == &owner) task->hasEnded = true;
}

void Routines::ResumeDue() {
    ResumeIf([](const RoutineTask& task) { return task.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeIf([](const RoutineTask& task) { return task.kind == Wait::Kind::EndOfFrame; });
}

void Routines::Sweep() {
    std::erase_if(Launch::State<Schedule>().tasks, [](const auto& task) { return task->hasEnded; });
}

} // namespace Platform
