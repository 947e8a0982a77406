/*
 * Builds, converts and blends rotations and takes vector steps on top of glm, in degrees outside
 * and radians inside. Directions pass through Normalized, whose zero result is the signal for a
 * fallback. Rotations are taken to be unit quaternions, so the blends normalize what they return.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

// One added turn is enough, as asin and atan2 stay within -180..180: -90 becomes 270. Tiny
// negative noise becomes 0 rather than nearly 360.
float WrapDegrees(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    constexpr float ROUNDING_NOISE = 1e-4f;
    return degrees < -ROUNDING_NOISE ? degrees + 360 : std::max(degrees, 0.0f);
}

Vector3 AnyPerpendicular(Vector3 unit) {
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.99f ? Axis::UP : -Axis::FORWARD * unit.y, unit));
}

} // namespace

Vector3 MoveTowards(Vector3 from, Vector3 target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // The zero test matters for a negative step, which would otherwise divide by zero.
    if (distance <= maxDistance || distance == 0) return target;
    return from + (target - from) * (maxDistance / distance);
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector3();
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, Axis::UP) * glm::angleAxis(radians.x, Axis::RIGHT) *
           glm::angleAxis(radians.z, Axis::FORWARD);
}

Vector3 EulerAnglesOf(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = WrapDegrees(std::asin(sinX));
    // Looking straight up or down, Y and Z turn about the same axis: give all of the turn to Y.
    if (std::abs(sinX) > 0.999999f) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis));
}

// The conjugate is the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when forward is parallel to up; looking straight up or down then
    // gets the X axis as its right.
    if (x == Vector3()) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3() || b == Vector3()) return {};
    const float cosine = glm::dot(a, b);
    // For opposite directions the formula below shrinks to zero, so make a half turn about any
    // perpendicular axis.
    if (cosine < -0.99999f) return AngleAxis(180, glm::cross(a, AnyPerpendicular(a)));
    // Normalizing halves the angle: at 90 degrees, w is 1 / sqrt(2), the cosine of 45.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; the flip picks the nearer one.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

float AngleBetween(Quaternion a, Quaternion b) {
    const float cosine = std::abs(glm::dot(a, b));
    // Angles below about 0.16 degrees count as 0, which also keeps acos from a cosine above 1.
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * RAD_TO_DEG;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Platform
