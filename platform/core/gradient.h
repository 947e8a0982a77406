#pragma once

#include "platform/core/math.h"

#include <vector>

namespace Platform {

/// Blends through colours in time order. It holds its end colours outside them.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const {
        if (keys.empty()) return Color::White();
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->color;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.color;
        return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
    }
};

} // namespace Platform
