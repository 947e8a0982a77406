/*
 * Registers named effects and plays them from pools; the static functions share one registry, one
 * list of active effects and one of delayed starts. Every successful play goes through
 * `ActivateParticle`, which wraps the system in a `ParticleCase` and has it join the active list,
 * at once or after the delay. The routine started by `Init` sweeps that list, stops effects that
 * are due and switches off those that have died out. `WhenDestroyed` empties the shared state.
 */
#include "framework/effects/particles_controller.h"

#include "framework/tween/tween.h"
#include "framework/utilities/name_hash.h"
#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <map>

namespace Corvane {
namespace {

// An effect that dies out just after a sweep is noticed up to 7 frames later.
constexpr int FRAMES_PER_SWEEP = 7;

struct Effects {
    // Keyed by `NameHash` of the name, so two names with the same hash count as one effect, and
    // the later one is refused.
    std::map<int, Particle> registerParticles;
    std::vector<ParticleHandle> activeParticles;
    std::vector<TweenHandle> delayedParticles;
};

Effects& State() {
    return Launch::State<Effects>();
}

// The pointer stays good while other effects are registered, because a map does not move its
// entries.
Particle* FindParticle(int hash) {
    const auto found = State().registerParticles.find(hash);
    return found == State().registerParticles.end() ? nullptr : &found->second;
}

// An effect that was disabled or ran out of time during its delay is not played, but it still
// joins the list, so that a sweep can switch it off like the others.
void StartPlaying(const ParticleHandle& effect) {
    ParticleSystem* system = effect->GetParticleSystem();
    if (system && !effect->IsForceDisabledRequired()) system->Play();
    State().activeParticles.push_back(effect);
}

void Sweep() {
    // Backwards, since those who hear of an effect's end may start another.
    std::vector<ParticleHandle>& active = State().activeParticles;
    for (auto index = std::ssize(active) - 1; index >= 0; --index) {
        // A copy of the handle, which keeps the case alive after its entry is erased.
        const ParticleHandle effect = active[size_t(index)];
        ParticleSystem* system = effect->GetParticleSystem();
        if (system && effect->IsForceDisabledRequired()) system->Stop();
        // A system that was just stopped may still have particles in the air, and stays listed
        // until they are gone. An effect whose object no longer exists leaves the list right away.
        if (system && system->IsAlive()) continue;
        active.erase(active.begin() + index);
        effect->OnDisable();
    }
}

Routine KeepSweeping() {
    for (;;) {
        for (int frame = 0; frame < FRAMES_PER_SWEEP; ++frame) co_await WaitForNextFrame();
        Guarded(Sweep);
    }
}

} // namespace

Particle::Particle(std::string particleName, Prefab particlePrefab)
    : particleName(std::move(particleName)), particlePrefab(std::move(particlePrefab)) {
    // Called for its log messages alone. An incomplete effect can still be built, but `Init` makes
    // no pool for it and `RegisterParticle` refuses it.
    IsComplete();
}

bool Particle::IsComplete() const {
    if (particleName.empty()) Log::Error("[Particles]: Particle name can't be empty!");
    if (!particlePrefab) Log::Error("[Particles]: Prefab isn't linked for {} particle", particleName);
    return !particleName.empty() && particlePrefab;
}

void Particle::Init() {
    // Each play calls this again, so an existing pool has to end it here.
    if (particlePool || !IsComplete()) return;

    // Named after the effect, so that two effects can share a template.
    particlePool = std::make_shared<Pool>(particlePrefab, "Particle_" + particleName);
    const GameObject& prototype = particlePrefab.Prototype();
    specialBehaviour = prototype.GetComponent<ParticleBehaviour>() != nullptr;
    if (!prototype.GetComponent<ParticleSystem>())
        Log::Error("[Particles]: Particle ({}) prefab doesn't contain a ParticleSystem component!",
                   particleName);
}

void Particle::Destroy() {
    // The pointer is cleared first, so a second call does nothing, and a later `Init` makes a new
    // pool.
    if (const auto pool = std::exchange(particlePool, nullptr)) PoolManager::DestroyPool(pool.get());
}

ParticleHandle Particle::Play(float delay) {
    return ParticlesController::PlayParticle(this, delay);
}

void ParticlesController::Init() {
    // Copies are registered, so the pools belong to the registry's entries and not to the elements
    // of `particles`.
    for (const Particle& particle : particles) RegisterParticle(particle);
    StartRoutine(KeepSweeping());
}

int ParticlesController::RegisterParticle(Particle particle) {
    const int hash = NameHash(particle.particleName);
    if (particle.particleName.empty()) {
        Log::Error("[Particle Controller]: Particle can't be initialized with empty name!");
    } else if (!particle.particlePrefab) {
        Log::Error("[Particle Controller]: Particle can't be initialized without linked prefab!");
    } else if (FindParticle(hash)) {
        Log::Error("[Particle Controller]: Particle with name {} already register!", particle.particleName);
    } else {
        particle.Init();
        State().registerParticles.emplace(hash, std::move(particle));
        // Callers can keep the hash and play by it, which spares hashing the name each time.
        return hash;
    }
    return NOT_REGISTERED;
}

int ParticlesController::RegisterParticle(std::string particleName, Prefab particlePrefab) {
    return RegisterParticle(Particle(std::move(particleName), std::move(particlePrefab)));
}

ParticleHandle ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    if (Particle* particle = FindParticle(NameHash(particleName))) return PlayParticle(particle, delay);
    Log::Error("[Particles System]: Particle with type {} is missing!", particleName);
    return nullptr;
}

ParticleHandle ParticlesController::PlayParticle(int particleHash, float delay) {
    if (Particle* particle = FindParticle(particleHash)) return PlayParticle(particle, delay);
    Log::Error("[Particles System]: Particle with hash {} is missing!", particleHash);
    return nullptr;
}

ParticleHandle ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (!particle) {
        Log::Error(
            "PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
        return nullptr;
    }
    // An effect that was never registered gets its pool here, on its first play.
    particle->Init();
    // There is no pool when the name or the template is missing, which `Init` has just logged.
    GameObject* instance = particle->ParticlePool() ? particle->ParticlePool()->GetPooledObject() : nullptr;
    if (!instance) return nullptr;
    if (auto* system = instance->GetComponent<ParticleSystem>())
        return ActivateParticle(*system, delay, true);

    // The faulty template was reported when its pool was made.
    instance->SetActive(false);
    return nullptr;
}

ParticleHandle ParticlesController::PlayParticle(ParticleSystem* particleSystem, float delay) {
    if (particleSystem) return ActivateParticle(*particleSystem, delay, false);
    Log::Error("PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem "
               "instance.");
    return nullptr;
}

ParticleHandle ParticlesController::ActivateParticle(ParticleSystem& particleSystem, float delay,
                                                     bool resetParent) {
    particleSystem.SetActive(true);
    const auto effect = std::make_shared<ParticleCase>(particleSystem, resetParent);
    if (delay > 0) {
        // Keeps the system still and empty until the delay is over, even if activation has set it
        // going.
        particleSystem.Stop(ParticleStopBehavior::StopEmittingAndClear);
        // Drops the calls that are over, or the list would grow with every delayed play.
        std::erase_if(State().delayedParticles, std::not_fn(ExistsAndActive));
        // No owner: the case holds its own system, and the controller kills every delayed one it keeps.
        State().delayedParticles.push_back(Tween::DelayedCall(delay, [effect] { StartPlaying(effect); }));
    } else {
        StartPlaying(effect);
    }
    // With a delay, the behaviour hears of the start right away, before the system plays.
    if (ParticleBehaviour* behaviour = effect->SpecialBehavior()) behaviour->OnParticleActivated();
    return effect;
}

void ParticlesController::WhenDestroyed() {
    // Delayed starts go first, so that none fires later, and the pools go last, since the effects
    // switched off in between still use pooled objects. `std::exchange` empties each list before
    // it is walked, so a listener that starts an effect does not change the list under the loop.
    KillActive(std::exchange(State().delayedParticles, {}));
    for (const ParticleHandle& effect : std::exchange(State().activeParticles, {})) effect->OnDisable();
    for (auto& [hash, particle] : std::exchange(State().registerParticles, {})) particle.Destroy();
}

} // namespace Corvane
