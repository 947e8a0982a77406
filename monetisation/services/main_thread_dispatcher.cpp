/*
 * Carries work from any thread to the main thread through a locked queue in per-launch state,
 * which EachFrame empties. The queue does not depend on the component: actions added before
 * Initialize simply wait until a dispatcher exists to run them.
 */
#include "monetisation/services/main_thread_dispatcher.h"

#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace Pellio {
namespace {

struct DispatcherState {
    std::recursive_mutex lock;
    std::deque<MainThreadDispatcher::Action> executionQueue;
    Ref<MainThreadDispatcher> instance;
};

DispatcherState& State() {
    return Launch::State<DispatcherState>();
}

} // namespace

void MainThreadDispatcher::Initialize() {
    DispatcherState& state = State();
    if (state.instance) return;
    GameObject& object = GameObject::Create("MainThreadDispatcher");
    object.KeepAcrossScenes();
    state.instance = object.AddComponent<MainThreadDispatcher>();
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!State().instance) throw std::logic_error("MainThreadDispatcher is not initialized yet.");
    return *State().instance;
}

bool MainThreadDispatcher::Exists() {
    return State().instance != nullptr;
}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) throw std::invalid_argument("action");
    DispatcherState& state = State();
    std::scoped_lock lock(state.lock);
    state.executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::EachFrame() {
    DispatcherState& state = State();
    // Held for the whole drain, so other threads that enqueue wait until the running actions are
    // done; long actions hold them up.
    std::scoped_lock lock(state.lock);
    while (!state.executionQueue.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again and the
        // ones behind it stay queued. If A and B are queued and A enqueues C, the order is A, B,
        // C.
        Action action = std::move(state.executionQueue.front());
        state.executionQueue.pop_front();
        if (action) action();
    }
}

void MainThreadDispatcher::WhenDestroyed() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

} // namespace Pellio
