#include "platform/core/launch.h"

#include "platform/core/type_name.h"

#include <atomic>
#include <stdexcept>

namespace Platform {

Launch::Launch() {
    if (current) throw std::logic_error("The game is already running in this process");
    current = this;
}

Launch::~Launch() {
    JoinWorkers();
    // A destructor may ask for a state that has already gone; it gets a fresh one, which goes in turn.
    while (!states.empty()) {
        Owned last = std::move(states.back());
        states.pop_back();
        slots[last.slot] = nullptr;
    }
    current = nullptr;
}

void Launch::OnShutdown(std::function<void()> joinWorker) {
    std::scoped_lock lock(current->shutdownLock);
    current->shutdownHandlers.push_back(std::move(joinWorker));
}

void Launch::JoinWorkers() {
    for (;;) {
        std::function<void()> handler;
        {
            std::scoped_lock lock(shutdownLock);
            if (shutdownHandlers.empty()) return;
            handler = std::move(shutdownHandlers.back());
            shutdownHandlers.pop_back();
        }
        // Outside the lock: joining a worker waits for it, and it may be registering a handler itself.
        handler();
    }
}

size_t Launch::NextSlot() {
    static std::atomic<size_t> count = 0;
    const size_t slot = count++;
    if (slot >= MAX_STATES) throw std::length_error("Too many kinds of launch state");
    return slot;
}

void Launch::Create(size_t slot, std::shared_ptr<void> (*make)()) {
    if (!current) throw std::logic_error("A service was used while the game is not running");
    auto state = make();
    current->slots[slot] = state.get();
    current->states.push_back({slot, std::move(state)});
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("No back end was provided for " + TypeName(type));
}

} // namespace Platform
