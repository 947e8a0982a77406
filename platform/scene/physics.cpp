/*
 * Casts rays against boxes and moves bodies. Physics::Raycast asks each enabled collider, which
 * brings the ray into its own space and clips it against the box there. Rigidbody works apart from
 * this and only integrates force and gravity.
 */
#include "platform/scene/physics.h"

#include "platform/core/clock.h"
#include "platform/scene/active_list.h"

#include <glm/matrix.hpp>

#include <utility>

namespace Platform {

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    // An object scaled to nothing on an axis has no inverse, so rays miss it.
    if (std::abs(glm::determinant(toWorld)) < 1e-18f) return {};

    // The direction is not normalised again in local space, so distances stay the world's.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(unit.origin, 1)) - center;
    const Vector3 direction = toLocal * Vector4(unit.direction, 0);

    float entry = -UNLIMITED_DISTANCE, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these two faces never crosses them: it misses if it runs outside them,
        // and otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return {};
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
        entry = std::max(entry, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    // The ray must have entered all three pairs of faces before leaving any. A negative entry
    // means it starts inside or past the box.
    if (entry < 0 || entry > exit) return {};
    return RaycastHit{this, unit.PointAt(entry), entry};
}

void BoxCollider::WhenEnabled() {
    ActiveList<BoxCollider>::Add(*this);
}

void BoxCollider::WhenDisabled() {
    ActiveList<BoxCollider>::Remove(*this);
}

void Rigidbody::EachFixedStep() {
    const Vector3 acceleration =
        std::exchange(force, {}) / mass + (useGravity ? Physics::GRAVITY : Vector3());
    velocity += acceleration * Time::DeltaTime();
    GetTransform().SetPosition(GetTransform().Position() + velocity * Time::DeltaTime());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    // Each hit shortens the reach for the colliders after it, so a later hit is never farther
    // away.
    for (BoxCollider* collider : ActiveList<BoxCollider>::All())
        if (const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    return nearest;
}

} // namespace Platform
