#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Platform {

/// One run of the game, from start-up to quit. Services with a static interface keep their state here,
/// so a test can quit and launch again in one process and nothing carries over. One exists at a time.
class Launch {
public:
    Launch();
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// This launch's one `T`, made on first use and destroyed in reverse order of making. Another thread
    /// may only ask for a state that already exists.
    template <class T>
    static T& State() {
        static const size_t slot = NextSlot();
        if (!current || !current->slots[slot]) Create(slot, [] { return std::shared_ptr<void>(new T()); });
        return *static_cast<T*>(current->slots[slot]);
    }

    /// Registers what stops and joins a worker thread. These run, last first, before any state goes. Any
    /// thread may register, since a service thread may start another; one registered while the handlers
    /// run is run too.
    static void OnShutdown(std::function<void()> joinWorker);

    /// Runs the shutdown handlers now rather than on destruction.
    void JoinWorkers();

    static bool IsRunning() { return current != nullptr; }

private:
    struct Owned {
        size_t slot;
        std::shared_ptr<void> state;
    };
    static constexpr size_t MAX_STATES = 512;

    static size_t NextSlot();
    static void Create(size_t slot, std::shared_ptr<void> (*make)());

    static inline Launch* current = nullptr;
    std::array<void*, MAX_STATES> slots{};
    std::vector<Owned> states;
    /// Guards `shutdownHandlers`, the one part of a launch that other threads change.
    std::mutex shutdownLock;
    std::vector<std::function<void()>> shutdownHandlers;
};

/// The back ends of this launch, by interface. The application and the tests provide different ones.
class Services {
public:
    template <class Interface>
    static void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
        Launch::State<Slot<Interface>>().service = std::move(service);
    }

    /// Null when none was provided.
    template <class Interface>
    static Interface* Find() {
        return Launch::State<Slot<Interface>>().service.get();
    }

    template <class Interface>
    static Interface& Get() {
        Interface* service = Find<Interface>();
        if (!service) ThrowMissing(typeid(Interface));
        return *service;
    }

private:
    template <class Interface>
    struct Slot {
        std::shared_ptr<Interface> service;
    };

    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

} // namespace Platform
