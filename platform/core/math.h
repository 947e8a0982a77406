#pragma once

// Space is left-handed: X right, Y up, Z forward. Angles are degrees. Screen and UI coordinates have
// their origin at the bottom left.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< No rotation when default-constructed.
using Matrix4 = glm::mat4;

constexpr float PI = 3.1415927f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

namespace Axis {
constexpr Vector3 RIGHT{1, 0, 0};
constexpr Vector3 UP{0, 1, 0};
constexpr Vector3 FORWARD{0, 0, 1};
} // namespace Axis

/// sRGB with straight alpha; opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const {
        return FromCorners(glm::max(Min(), o.Min()), glm::min(Max(), o.Max()));
    }
    bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::FORWARD;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; `extents` are half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    bool Contains(Vector3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The nearest integer, a half going to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

/// One step of at most `maxDistance`, which stops exactly on the target.
Vector3 MoveTowards(Vector3 from, Vector3 target, float maxDistance);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// The rotation about Z, then X, then Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The inverse of `Euler`, each angle in 0..360.
Vector3 EulerAnglesOf(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion Inverse(Quaternion rotation);

/// Turns Z onto `forward`, keeping Y as near to `up` as possible.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Both take the short way round and do not clamp `t`.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Nlerp(Quaternion from, Quaternion to, float t);

float AngleBetween(Quaternion a, Quaternion b);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Platform
