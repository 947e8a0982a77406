/*
 * Converts between world, view and screen, and keeps the list of enabled cameras from which `Main`
 * picks. View space has Z pointing ahead, hence the left-handed projections. The point conversions
 * rest on `HalfViewAt` and, like the projection, apply `lensShift` after the division by depth, so
 * a computed pixel matches where the point is drawn.
 */
#include "platform/scene/camera.h"

#include "platform/scene/active_list.h"
#include "platform/scene/transform.h"
#include "platform/services/window.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : ActiveList<Camera>::All())
        if (!camera->targetTexture) main = camera;
    return main;
}

Vector2Int Camera::PixelSize() const {
    // At least one pixel each way, so `Aspect` does not divide by zero when the screen reports no
    // size.
    return glm::max(targetTexture ? targetTexture->Size() : Screen().Size(), 1);
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Vector3 near = ScreenToWorldPoint({screenPoint, nearClipPlane});
    const Vector3 far = ScreenToWorldPoint({screenPoint, farClipPlane});
    return {near, Normalized(far - near)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 inView = WorldToView() * Vector4(worldPoint, 1);
    const Vector2 halfView = HalfViewAt(inView.z);
    // With a 90 degree field of view and a square picture, a point 10 ahead and 5 up lies 5 / 10 =
    // 0.5 above the centre, which is three quarters of the way up. At depth 0 in perspective the
    // half view is 0, and the point goes to the middle instead of being divided.
    const Vector2 fromCenter = halfView.y == 0 ? Vector2() : Vector2(inView) / halfView + lensShift;
    return {(fromCenter + 1.0f) / 2.0f * Vector2(PixelSize()), inView.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector2 fromCenter = Vector2(screenPoint) / Vector2(PixelSize()) * 2.0f - 1.0f - lensShift;
    const Vector3 inView{fromCenter * HalfViewAt(screenPoint.z), screenPoint.z};
    return GetTransform().Position() + GetTransform().Rotation() * inView;
}

Matrix4 Camera::WorldToView() const {
    // `glm::translate` multiplies on the right, so a point is first moved by the negated position
    // and then turned by the inverse rotation.
    return glm::translate(glm::mat4_cast(Inverse(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfViewAt(nearClipPlane);
    const Matrix4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                     : glm::perspectiveLH_NO(fieldOfView * DEG_TO_RAD, Aspect(), nearClipPlane, farClipPlane);
    if (lensShift == Vector2()) return projection;
    // A shift in clip space scaled by w is the same shift of every point after the division.
    return glm::translate(Matrix4(1), Vector3(lensShift, 0)) * projection;
}

void Camera::WhenEnabled() {
    ActiveList<Camera>::Add(*this);
}

void Camera::WhenDisabled() {
    ActiveList<Camera>::Remove(*this);
}

Vector2 Camera::HalfViewAt(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * DEG_TO_RAD);
    return {height * Aspect(), height};
}

} // namespace Platform
