#pragma once

#include "platform/core/math.h"

#include <array>

namespace Platform {

class Camera;

/// How many pixels one unit of the 1080 x 1920 layout takes on a surface of that size.
float LayoutScaleOf(Vector2Int size);

/// A camera as it stands for one frame.
struct View {
    explicit View(const Camera& camera);

    Vector2Int size;
    Matrix4 worldToClip;
    Vector3 position;
    Vector3 right, up, forward;

    bool Sees(Vector3 center, float radius) const;
    float DepthOf(Vector3 point) const { return glm::dot(point - position, forward); }

    /// Lowers a distant object by the world's curve. Objects move whole, so a wide ground stays flat.
    Matrix4 Curved(Matrix4 localToWorld) const;

private:
    std::array<Vector4, 6> planes; ///< Facing inward.
    float curveStart;
    float curvature;
};

} // namespace Platform
