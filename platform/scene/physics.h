#pragma once

#include "platform/core/math.h"
#include "platform/scene/game_object.h"

#include <limits>
#include <optional>

namespace Platform {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::infinity();

/// A box, in its object's local space, that rays can hit. A ray that starts inside it misses it.
class BoxCollider final : public Component {
public:
    Vector3 center;
    Vector3 size{1};

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED_DISTANCE);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Flies and falls, in fixed steps; it collides with nothing.
class Rigidbody final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    Vector3 velocity;

    /// Pushes during the next fixed step.
    void AddForce(Vector3 push) { force += push; }

private:
    void EachFixedStep() override;
    void WhenDisabled() override { force = {}; }

    Vector3 force;
};

namespace Physics {

constexpr Vector3 GRAVITY{0, -9.81f, 0};

/// The nearest running collider along the ray.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED_DISTANCE);

} // namespace Physics
} // namespace Platform
