#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Platform {

/// Base of whatever a `Ref` can point at. Made and destroyed on the main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives this object, and every launch, and moves on when the object goes.
    uint32_t* generation;
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

/// A handle that does not own its object and reads as null once the object is gone. It converts to and
/// from a pointer. Using a null one throws, which the frame logs and survives. `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : object(target) {
        if (!target) return;
        generation = static_cast<const Referable*>(target)->generation;
        expected = *generation;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return generation && *generation == expected ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!generation || *generation != expected) ThrowNullRef(typeid(T*));
        return *object;
    }

private:
    T* object = nullptr;
    const uint32_t* generation = nullptr;
    uint32_t expected = 0;
};

/// Wraps a callback so that it does nothing once `owner` is gone, which makes capturing `this` safe:
/// `Tween::DelayedCall(1, WhileAlive(this, [this] { Close(); }))`.
template <class Callback>
auto WhileAlive(const Referable* owner, Callback callback) {
    return [alive = Ref<const Referable>(owner), callback](auto&&... arguments) mutable {
        if (alive) callback(static_cast<decltype(arguments)>(arguments)...);
    };
}

} // namespace Platform
