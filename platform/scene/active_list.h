#pragma once

#include "platform/core/launch.h"

#include <vector>

namespace Platform {

/// The running components of one kind, in the order they were enabled, for the system that draws,
/// advances or queries them. A component joins in `WhenEnabled` and leaves in `WhenDisabled`.
template <class T>
class ActiveList {
public:
    static void Add(T& component) { Launch::State<ActiveList>().items.push_back(&component); }
    static void Remove(T& component) { std::erase(Launch::State<ActiveList>().items, &component); }

    /// Not to be walked by a loop that may enable or disable a `T`.
    static const std::vector<T*>& All() { return Launch::State<ActiveList>().items; }

private:
    std::vector<T*> items;
};

} // namespace Platform
