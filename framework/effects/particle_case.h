#pragma once

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/scene/particle_system.h"

#include <memory>
#include <optional>

namespace Corvane {

/// A component that an effect's template may carry, to hear when the effect starts and ends.
class ParticleBehaviour : public Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

class ParticleCase;

/// Null when the effect could not be played.
using ParticleHandle = std::shared_ptr<ParticleCase>;

/// One playing effect: `ParticlesController::PlayParticle("Match")->SetPosition(seat)`.
class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    /// Raised when the effect is switched off, and before that by `ForceDisable`.
    Event<> disabled;

    /// With `resetParent` the effect is taken off any parent when it ends.
    ParticleCase(ParticleSystem& particleSystem, bool resetParent);

    /// Null once its object is gone.
    ParticleSystem* GetParticleSystem() const { return particleSystem; }
    ParticleBehaviour* SpecialBehavior() const { return specialBehavior; }

    ParticleHandle SetPosition(Vector3 position);
    ParticleHandle SetScale(Vector3 localScale);
    ParticleHandle SetRotation(Quaternion localRotation);

    /// It stops emitting after this many seconds of game time.
    ParticleHandle SetDuration(float duration);

    /// Has the effect ride on the target.
    ParticleHandle SetTarget(Transform& followTarget, Vector3 localPosition);

    /// The effect's own system first, then those on its children.
    void ApplyToParticles(const std::function<void(ParticleSystem&)>& action) const;

    bool IsForceDisabledRequired() const;
    void ForceDisable(ParticleStopBehavior stopBehavior = ParticleStopBehavior::StopEmittingAndClear);

    /// Switches the effect off, which returns it to its pool.
    void OnDisable();

private:
    void Release(ParticleStopBehavior stopBehavior);

    Ref<ParticleSystem> particleSystem;
    Ref<ParticleBehaviour> specialBehavior;
    std::optional<double> disableTime;
    bool resetParent;
    bool forceDisable = false;

    /// From then on the system may be playing for someone else.
    bool isSwitchedOff = false;
};

} // namespace Corvane
