/*
 * Works out a camera's matrix, axes, clip planes and curve once, in the constructor, so that
 * culling and curving read the same values for the whole frame. `Sees` tests spheres against the
 * planes, and `Curved` shifts an object's matrix before it is drawn.
 */
#include "platform/render/view.h"

#include "platform/scene/camera.h"
#include "platform/scene/transform.h"
#include "platform/scene/visuals/material.h"

#include <glm/matrix.hpp>

namespace Platform {
namespace {

constexpr Vector2 LAYOUT_SIZE{1080, 1920};

/// The world stays level for this far beyond the curve's offset, which keeps the curve off the play area.
constexpr float LEVEL_DISTANCE = 12;
constexpr float CURVATURE_PER_POWER = 0.002f;

} // namespace

// The smaller ratio lets the whole layout fit: 1080 x 2400 gives min(1, 1.25) = 1.
float LayoutScaleOf(Vector2Int size) {
    const Vector2 scale = Vector2(size) / LAYOUT_SIZE;
    return std::min(scale.x, scale.y);
}

View::View(const Camera& camera)
    : size(camera.PixelSize()), worldToClip(camera.Projection() * camera.WorldToView()),
      position(camera.GetTransform().Position()),
      curveStart(Shader::GetGlobalFloat(Shader::CURVE_OFFSET) + LEVEL_DISTANCE),
      curvature(camera.orthographic || camera.targetTexture
                    ? 0
                    : Shader::GetGlobalFloat(Shader::CURVE_POWER) * CURVATURE_PER_POWER) {
    const Quaternion rotation = camera.GetTransform().Rotation();
    right = rotation * Axis::RIGHT;
    up = rotation * Axis::UP;
    forward = rotation * Axis::FORWARD;

    // GLM indexes by column, hence the transpose. The clip rule -w <= x <= w becomes two planes,
    // row 3 plus and minus row 0; y and z follow suit.
    const Matrix4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With unit normals, the dot product in `Sees` is a distance that can be compared with a
    // radius.
    for (Vector4& plane : planes) plane /= glm::length(Vector3(plane));
}

// Rejects a sphere only when it is wholly behind one plane, so one just beyond a corner may still
// pass.
bool View::Sees(Vector3 center, float radius) const {
    return std::ranges::all_of(planes,
                               [&](Vector4 plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

Matrix4 View::Curved(Matrix4 localToWorld) const {
    // Ten units past the start, a curvature of 0.002 lowers the object by 0.2.
    const float beyond = std::max(localToWorld[3].z - curveStart, 0.0f);
    localToWorld[3].y -= curvature * beyond * beyond;
    return localToWorld;
}

} // namespace Platform
