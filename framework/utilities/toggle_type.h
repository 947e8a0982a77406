/*
 * Pairs a value with a switch, so that settings can carry optional overrides of many types.
 */
#pragma once

#include "framework/common.h"
#include "platform/scene/prefab.h"

namespace Platform {
// Declaring the type is enough here, since the toggle holds only a pointer to it.
struct AudioClip;
}

namespace Corvane {

/// An authored value that overrides a default only while it is switched on.
template <class T>
struct ToggleType {
    bool enabled = false;
    T value{};

    // The stored value is ignored, not cleared, while the switch is off.
    T Handle(const T& defaultValue) const { return enabled ? value : defaultValue; }

    template <class Visitor>
    void Fields(Visitor& field) {
        // The visitor gets references, so it can fill the members as well as read them.
        field("enabled", enabled);
        field("value", value);
    }
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;
using ObjectToggle = ToggleType<Prefab>;
using AudioClipToggle = ToggleType<const AudioClip*>;

} // namespace Corvane
