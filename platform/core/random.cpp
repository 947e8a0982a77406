#include "platform/core/random.h"

#include "platform/core/launch.h"

namespace Platform {

uint64_t RandomGenerator::Next() {
    // SplitMix64.
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

double RandomGenerator::DoubleValue() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * PI);
    const float z = Range(-1.0f, 1.0f);
    return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

RandomGenerator& Random() {
    return Launch::State<RandomGenerator>();
}

} // namespace Platform
