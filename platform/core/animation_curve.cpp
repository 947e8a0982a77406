/*
 * Builds curves by giving their keys tangents taken from the slopes to neighbouring keys, and
 * evaluates them by blending the two keys around a given time.
 */
#include "platform/core/animation_curve.h"

#include <algorithm>

namespace Platform {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Keys that share a time give 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

AnimationCurve AnimationCurve::Linear(std::vector<Keyframe> keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return {std::move(keys)};
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5; slopes of opposite sign, or a level one,
        // leave the key flat.
        const float before = Slope(keys[i - 1], keys[i]), after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean of the two slopes never overshoots a key.
        keys[i].inTangent = keys[i].outTangent =
            before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return {std::move(keys)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero and, of
    // several keys at one time, the last one counts.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (to == keys.begin()) return to->value;
    if (to == keys.end()) return keys.back().value;

    const Keyframe& from = to[-1];
    const float span = to->time - from.time;
    const float t = (time - from.time) / span, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outTangent +
           (3 * t2 - 2 * t3) * to->value + (t3 - t2) * span * to->inTangent;
}

} // namespace Platform
