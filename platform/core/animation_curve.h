#pragma once

#include <initializer_list>
#include <vector>

namespace Platform {

/// Tangents are slopes, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic Hermite curve through keys in time order. It holds its end values outside them.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    /// Straight lines from key to key; the keys' own tangents are replaced.
    static AnimationCurve Linear(std::vector<Keyframe> keys);

    /// A flowing curve through the keys, flat at its ends and at every turning point.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

} // namespace Platform
