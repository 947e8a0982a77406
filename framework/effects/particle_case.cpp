/*
 * Handles one playing effect: chained setters place it and limit its time, and the controller's
 * sweep asks `IsForceDisabledRequired` whether to stop it. `ForceDisable` stops the system early
 * but leaves the case on the controller's list. The end proper is `OnDisable`, which the
 * controller calls once the system has died out.
 */
#include "framework/effects/particle_case.h"

#include "platform/core/clock.h"

namespace Corvane {

ParticleCase::ParticleCase(ParticleSystem& particleSystem, bool resetParent)
    : particleSystem(particleSystem), specialBehavior(particleSystem.GetComponent<ParticleBehaviour>()),
      resetParent(resetParent) {}

ParticleHandle ParticleCase::SetPosition(Vector3 position) {
    particleSystem->GetTransform().SetPosition(position);
    return shared_from_this();
}

ParticleHandle ParticleCase::SetScale(Vector3 localScale) {
    particleSystem->GetTransform().SetLocalScale(localScale);
    return shared_from_this();
}

ParticleHandle ParticleCase::SetRotation(Quaternion localRotation) {
    particleSystem->GetTransform().SetLocalRotation(localRotation);
    return shared_from_this();
}

ParticleHandle ParticleCase::SetDuration(float duration) {
    // The limit counts from this call, not from the start of play: with a delay of 1 and a
    // duration of 3, the effect emits for about 2 seconds.
    disableTime = Time::GameTime() + duration;
    return shared_from_this();
}

ParticleHandle ParticleCase::SetTarget(Transform& followTarget, Vector3 localPosition) {
    particleSystem->GetTransform().SetParent(&followTarget);
    particleSystem->GetTransform().SetLocalPosition(localPosition);
    return shared_from_this();
}

void ParticleCase::ApplyToParticles(const std::function<void(ParticleSystem&)>& action) const {
    action(*particleSystem);
    for (ParticleSystem* other : particleSystem->Object().GetComponentsInChildren<ParticleSystem>())
        if (other != particleSystem) action(*other);
}

bool ParticleCase::IsForceDisabledRequired() const {
    return forceDisable || (disableTime && Time::GameTime() > *disableTime);
}

void ParticleCase::ForceDisable(ParticleStopBehavior stopBehavior) {
    if (isSwitchedOff) return;
    // Also keeps an effect that is still waiting out its delay from being played.
    forceDisable = true;
    Release(stopBehavior);
    disabled.Raise();
}

void ParticleCase::OnDisable() {
    // Set before `disabled` is raised, so that a listener calling `ForceDisable` gets an early
    // return instead of raising the event again.
    isSwitchedOff = true;
    Release(ParticleStopBehavior::StopEmitting);
    if (particleSystem) particleSystem->SetActive(false);
    if (specialBehavior) specialBehavior->OnParticleDisabled();
    disabled.Raise();
}

void ParticleCase::Release(ParticleStopBehavior stopBehavior) {
    if (!particleSystem) return;
    if (resetParent) particleSystem->GetTransform().SetParent(nullptr);
    particleSystem->Stop(stopBehavior);
}

} // namespace Corvane
