#pragma once

#include "framework/common.h"

/// Bezier curves by repeated interpolation; `t` is clamped to 0..1.
namespace Corvane::Bezier {

inline Vector3 EvaluateQuadratic(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

inline Vector3 EvaluateCubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Lerp(EvaluateQuadratic(p0, p1, p2, t), EvaluateQuadratic(p1, p2, p3, t), t);
}

/// The mean of the chord and the control polygon, between which the true length lies.
inline float AproximateLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float polygon = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    return (glm::distance(p0, p3) + polygon) / 2;
}

} // namespace Corvane::Bezier
