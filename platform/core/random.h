#pragma once

#include "platform/core/math.h"

namespace Platform {

/// A small generator whose draws depend on its seed alone, on every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    /// In 0..1.
    float Value();
    double DoubleValue();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

private:
    uint64_t state;
};

/// The launch's generator, seeded by the application or the test: `Random().Range(0, 3)`.
RandomGenerator& Random();

} // namespace Platform
