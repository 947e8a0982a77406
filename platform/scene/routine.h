#pragma once

#include "platform/core/ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Platform {

class Component;
struct RoutineTask;

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

constexpr Wait WaitForNextFrame() {
    return {};
}
constexpr Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait WaitForRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that waits for frames or seconds, started with `Component::StartRoutine`. Write it as a
/// function that takes its arguments by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr failure;

        /// Hands the wait to the task, which resumes the routine when it is over.
        struct Waiting : std::suspend_always {
            void await_suspend(Handle) const noexcept {}
        };

        /// Runs `inner` as part of the same task, then goes on.
        struct Nested : std::suspend_always {
            Handle inner;
            void await_suspend(Handle outer) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Waiting await_transform(Wait wait);
        Nested await_transform(const Routine& inner) { return {{}, inner.handle}; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine or delayed call. An empty or finished handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// May be called from within the routine itself, which then ends at its next wait.
    void Stop();

private:
    friend class Routines;
    Ref<RoutineTask> task;
};

/// The scheduler behind `Component::StartRoutine`. Routines resume in the order they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    /// Frees the routines that have ended.
    static void Sweep();
};

} // namespace Platform
