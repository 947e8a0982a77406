#pragma once

#include "framework/effects/particle_case.h"
#include "framework/pools/pool.h"

namespace Corvane {

/// A named effect. Copies made after `Init` share its pool.
class Particle {
public:
    std::string particleName;
    Prefab particlePrefab; ///< Must carry a particle system.

    Particle() = default;

    /// Logs what is missing.
    Particle(std::string particleName, Prefab particlePrefab);

    /// Makes the pool, once.
    void Init();
    void Destroy();
    ParticleHandle Play(float delay = 0);

    /// Null until `Init`.
    Pool* ParticlePool() const { return particlePool.get(); }
    bool SpecialBehaviour() const { return specialBehaviour; }

private:
    bool IsComplete() const;

    std::shared_ptr<Pool> particlePool;
    bool specialBehaviour = false;
};

/// Plays effects from pools, and takes each back once it has died out. A call that fails logs why and
/// returns null. Delays are in game time.
class ParticlesController final : public Component {
public:
    static constexpr int NOT_REGISTERED = -1;

    std::vector<Particle> particles;

    void Init();

    /// Returns the hash of the name.
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string particleName, Prefab particlePrefab);

    static ParticleHandle PlayParticle(std::string_view particleName, float delay = 0);
    static ParticleHandle PlayParticle(int particleHash, float delay = 0);
    static ParticleHandle PlayParticle(Particle* particle, float delay = 0);

    /// Plays a system that belongs to no pool and stays where it is.
    static ParticleHandle PlayParticle(ParticleSystem* particleSystem, float delay = 0);
    static ParticleHandle ActivateParticle(ParticleSystem& particleSystem, float delay = 0,
                                           bool resetParent = true);

    void WhenDestroyed() override;
};

inline namespace ParticlesExtensions {

inline ParticleHandle PlayCase(ParticleSystem* particleSystem, float delay = 0) {
    return ParticlesController::PlayParticle(particleSystem, delay);
}

} // namespace ParticlesExtensions
} // namespace Corvane
