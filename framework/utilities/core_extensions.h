#pragma once

#include "framework/common.h"
#include "platform/scene/transform.h"

#include <string_view>

namespace Corvane {

/// Small operations on vectors, colours, transforms and text. Those on values return a changed copy.
inline namespace CoreExtensions {

inline Vector3 SetX(Vector3 v, float value) {
    return {value, v.y, v.z};
}
inline Vector3 SetY(Vector3 v, float value) {
    return {v.x, value, v.z};
}
inline Vector3 SetZ(Vector3 v, float value) {
    return {v.x, v.y, value};
}

inline Vector3 AddToX(Vector3 v, float value) {
    return {v.x + value, v.y, v.z};
}
inline Vector3 AddToY(Vector3 v, float value) {
    return {v.x, v.y + value, v.z};
}
inline Vector3 AddToZ(Vector3 v, float value) {
    return {v.x, v.y, v.z + value};
}

inline Vector3 MultX(Vector3 v, float value) {
    return {v.x * value, v.y, v.z};
}
inline Vector3 MultY(Vector3 v, float value) {
    return {v.x, v.y * value, v.z};
}
inline Vector3 MultZ(Vector3 v, float value) {
    return {v.x, v.y, v.z * value};
}

inline Vector2 SetX(Vector2 v, float value) {
    return {value, v.y};
}
inline Vector2 SetY(Vector2 v, float value) {
    return {v.x, value};
}

/// Every coordinate set to `value`.
inline Vector3 SetAll(Vector3, float value) {
    return Vector3(value);
}

/// Coordinate by coordinate.
inline Vector3 Divide(Vector3 v, Vector3 divisor) {
    return v / divisor;
}

/// The point on the ground plane.
inline Vector2 xz(Vector3 v) {
    return {v.x, v.z};
}

/// The point on the screen's plane.
inline Vector2 xy(Vector3 v) {
    return {v.x, v.y};
}
inline Vector2 ToVector2(Vector3 v) {
    return xy(v);
}
inline Vector3 ToVector3(Vector2 v) {
    return {v.x, v.y, 0};
}

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// "#RRGGBBAA".
std::string ToHex(Color color);

/// Both also bring the local scale back to one.
void ResetLocal(Transform& transform);
void ResetGlobal(Transform& transform);

void SetPositionX(Transform& transform, float x);
void SetPositionY(Transform& transform, float y);
void SetPositionZ(Transform& transform, float z);

/// Mirrors the local scale along the axis.
void FlipX(Transform& transform);
void FlipY(Transform& transform);

/// Null when there is no child of that index.
Transform* TryGetChild(const Transform& transform, int index);

float SetRandomSign(float value);
Vector3 GetRandomPosition(const Bounds& bounds);

/// A point level with the transform, at a distance between the two radii.
Vector3 GetRandomPositionAroundObject(const Transform& transform, float minRadius, float maxRadius);

/// "ExtraSlot" becomes "Extra Slot".
std::string AddSpaces(std::string_view text);

/// What stands between the first opening bracket and the closing one after it; empty without such a pair.
std::string FindStringInsideBrackets(std::string_view text, char open = '(', char close = ')');

} // namespace CoreExtensions

namespace UniqueIDUtils {

/// A new random GUID, in lower case with hyphens.
std::string GetUniqueID();

} // namespace UniqueIDUtils
} // namespace Corvane
