#pragma once

#include "platform/core/animation_curve.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"

#include <span>
#include <vector>

namespace Platform {

struct Sprite;

/// A square picture that faces the camera.
struct Billboard {
    Vector3 position;   ///< In the world.
    float size = 1;     ///< The side, in world units.
    float rotation = 0; ///< Degrees about the view direction.
    Color color;
};

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSettings {
    /// Each particle draws its own value from such a range.
    struct Range {
        float min = 0, max = 0;
    };

    float duration = 1; ///< Of the emission, in game seconds.
    bool loop = false;
    int burst = 0; ///< Emitted at the start of each round.
    float ratePerSecond = 0;
    float ratePerDistance = 0; ///< For each world unit that the emitter moves.
    int maxParticles = 200;

    float radius = 0;      ///< Particles start this far out along their direction.
    float coneAngle = 180; ///< Directions lie within this many degrees of the emitter's Y axis.
    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{0.3f, 0.3f};
    Range spin;                ///< Degrees a second.
    std::vector<Color> colors; ///< One is drawn for each particle; white when there are none.

    float gravity = 0;
    float drag = 0; ///< The rate at which speed is lost, a second.

    /// Factors over a particle's life, 0..1; a curve without keys changes nothing.
    AnimationCurve sizeOverLife;
    AnimationCurve alphaOverLife;

    /// Each particle draws this many fading copies of itself, back to where it was `trailSeconds` ago.
    int trailLength = 0;
    float trailSeconds = 0.1f;
};

/// Emits particles and moves them in world space, in game time. It has a generator of its own, so that
/// looks never change the game's draws. `Play`, `Stop` and `IsAlive` include the systems on children.
class ParticleSystem final : public Component {
public:
    ParticleSettings settings;
    const Sprite* sprite = nullptr;
    bool playOnEnable = false;
    int sortingOrder = 0;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    bool IsEmitting() const { return isEmitting; }

    /// Still emitting, or with a particle left.
    bool IsAlive() const;

    /// What to draw for this system alone. The running systems are in `ActiveList<ParticleSystem>`.
    std::span<const Billboard> Billboards() const { return billboards; }

    static void AdvanceAll();

private:
    struct Particle {
        Billboard look;
        Vector3 velocity;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Begin();
    void Halt(ParticleStopBehavior behavior);
    void Advance(float deltaTime);
    void EmitDue(float deltaTime);
    void Emit(Vector3 origin);
    void AddBillboards(const Particle& particle);
    float Draw(ParticleSettings::Range range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    std::vector<Billboard> billboards;
    RandomGenerator random;
    Vector3 lastPosition;
    float time = 0;
    float owed = 0; ///< The fraction of a particle that the rates have earned so far.
    bool isEmitting = false;

    /// The burst waits for the first step, since callers place an effect after playing it.
    bool isRoundStarting = false;
};

} // namespace Platform
