#pragma once

#include "platform/core/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// Names one subscription, for a listener that has no owner to be removed by.
enum class ListenerId : uint64_t { None };

/// Listeners, called in the order they were added. A handler may add, remove, raise or destroy the event:
/// a listener added during a raise first hears the next one, and a removed one hears nothing more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Listens until `owner` is gone or removed, so the handler may capture it as `this`.
    ListenerId Add(const Referable* owner, Handler handler) {
        auto listener = std::make_shared<Listener>();
        listener->id = ListenerId{++lastId};
        listener->handler = std::move(handler);
        listener->owner = owner;
        listener->hasOwner = owner != nullptr;

        auto next = LiveListeners();
        next->push_back(std::move(listener));
        listeners = std::move(next);
        return ListenerId{lastId};
    }

    template <class Owner, class Class>
    ListenerId Add(Owner* owner, void (Class::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    ListenerId Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    /// Removes every listener that `owner` added.
    void Remove(const Referable* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.hasOwner && listener.owner == owner; });
    }
    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            if (listener->IsLive()) listener->handler(args...);
    }

private:
    struct Listener {
        ListenerId id = ListenerId::None;
        Handler handler;
        Ref<const Referable> owner;
        bool hasOwner = false;
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (!hasOwner || owner); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<Listeners> LiveListeners() const {
        auto live = std::make_shared<Listeners>();
        if (!listeners) return live;
        for (const auto& listener : *listeners)
            if (listener->IsLive()) live->push_back(listener);
        return live;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!listeners) return;
        for (const auto& listener : *listeners)
            if (matches(*listener)) listener->isRemoved = true;
        listeners = LiveListeners();
    }

    /// Replaced, never changed in place, so that a raise walks its own copy without allocating.
    std::shared_ptr<const Listeners> listeners;
    uint64_t lastId = 0;
};

} // namespace Platform
