/*
 * Runs particle effects: AdvanceAll steps each active system that is emitting or still has
 * particles. A step ages and moves the particles, drops the dead, emits what is due and then
 * rebuilds the billboards from what is left. Play and Stop reach through the children, while Begin
 * and Halt act on one system.
 */
#include "platform/scene/particle_system.h"

#include "platform/core/clock.h"
#include "platform/scene/active_list.h"

#include <utility>

namespace Platform {
namespace {

float FactorAt(const AnimationCurve& curve, float life) {
    return curve.keys.empty() ? 1 : curve.Evaluate(life);
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Halt(behavior);
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), [](const auto* system) {
        return system->isEmitting || !system->particles.empty();
    });
}

void ParticleSystem::AdvanceAll() {
    // A stopped system keeps advancing until its last particle dies. That step also empties the
    // billboards, so a skipped system has nothing old left to draw.
    for (ParticleSystem* system : ActiveList<ParticleSystem>::All())
        if (system->isEmitting || !system->particles.empty()) system->Advance(Time::DeltaTime());
}

void ParticleSystem::WhenCreated() {
    // Seeding from the instance id makes a system's draws repeatable for the same id.
    random = RandomGenerator(uint64_t(Object().InstanceId()));
}

void ParticleSystem::WhenEnabled() {
    ActiveList<ParticleSystem>::Add(*this);
    if (playOnEnable) Begin();
}

void ParticleSystem::WhenDisabled() {
    ActiveList<ParticleSystem>::Remove(*this);
    Halt(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Begin() {
    // Playing a system that already emits changes nothing: the round goes on and the burst is not
    // repeated.
    if (isEmitting || !IsActiveAndEnabled()) return;
    isEmitting = isRoundStarting = true;
    time = owed = 0;
}

void ParticleSystem::Halt(ParticleStopBehavior behavior) {
    isEmitting = false;
    if (behavior != ParticleStopBehavior::StopEmittingAndClear) return;
    particles.clear();
    billboards.clear();
}

void ParticleSystem::Advance(float deltaTime) {
    // The exponential makes drag independent of the step length: two steps of 0.05 slow a particle
    // as much as one of 0.1.
    const float slowing = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * slowing - Axis::UP * (settings.gravity * deltaTime);
        particle.look.position += particle.velocity * deltaTime;
        particle.look.rotation += particle.spin * deltaTime;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) EmitDue(deltaTime);

    billboards.clear();
    for (const Particle& particle : particles) AddBillboards(particle);
}

void ParticleSystem::EmitDue(float deltaTime) {
    const Vector3 position = GetTransform().Position();
    // Starting from the present position keeps a move made between Begin and this step from
    // counting as distance travelled.
    if (std::exchange(isRoundStarting, false)) {
        lastPosition = position;
        for (int i = 0; i < settings.burst; ++i) Emit(position);
    }

    owed +=
        settings.ratePerSecond * deltaTime + settings.ratePerDistance * glm::distance(lastPosition, position);
    // At 10 a second, a step of 0.25 earns 2.5: two are emitted and 0.5 is carried over. Anything
    // above maxParticles is dropped, so no backlog builds up.
    const int count = int(std::min(owed, float(settings.maxParticles)));
    owed = glm::fract(owed);
    // Spreads the particles along the way moved: two of them start halfway and at the new
    // position.
    for (int i = 1; i <= count; ++i) Emit(Lerp(lastPosition, position, float(i) / float(count)));
    lastPosition = position;

    time += deltaTime;
    if (time < settings.duration) return;
    time = 0;
    // A looping system bursts again on its next step; otherwise emission ends and the living
    // particles play out.
    isEmitting = isRoundStarting = settings.loop;
}

void ParticleSystem::Emit(Vector3 origin) {
    if (std::ssize(particles) >= settings.maxParticles) return;

    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the sphere.
    // A cone of 180 degrees gives -1 to 1, the whole sphere; 90 gives the upper half.
    const float rise = random.Range(std::cos(settings.coneAngle * DEG_TO_RAD), 1.0f);
    const float spread = std::sqrt(std::max(1 - rise * rise, 0.0f));
    const float heading = random.Range(0.0f, 2 * PI);
    // The X scale stands for all three axes. Through `outward` it also enlarges the starting
    // radius and the speed.
    const float scale = GetTransform().LossyScale().x;
    const Vector3 outward = GetTransform().Rotation() *
                            Vector3(spread * std::cos(heading), rise, spread * std::sin(heading)) * scale;

    Particle& particle = particles.emplace_back();
    particle.look.position = origin + outward * settings.radius;
    particle.look.size = Draw(settings.size) * scale;
    particle.look.rotation = random.Range(0.0f, 360.0f);
    if (!settings.colors.empty())
        particle.look.color = settings.colors[size_t(random.Range(0, int(settings.colors.size())))];
    particle.velocity = outward * Draw(settings.speed);
    particle.spin = Draw(settings.spin);
    // The life fraction divides by the lifetime, so it must stay above 0.
    particle.lifetime = std::max(Draw(settings.lifetime), 1e-3f);
}

void ParticleSystem::AddBillboards(const Particle& particle) {
    const float life = particle.age / particle.lifetime;
    Billboard head = particle.look;
    head.size *= FactorAt(settings.sizeOverLife, life);
    head.color.a *= FactorAt(settings.alphaOverLife, life);

    // The trail is a straight line back along the current velocity. Limiting it by age keeps a
    // young particle's trail from reaching further back than it has lived.
    const Vector3 travelled = particle.velocity * std::min(settings.trailSeconds, particle.age);
    for (int i = settings.trailLength; i > 0; --i) {
        // A trail of 3 puts copies at 0.75, 0.5 and 0.25 of the way back, with 0.25, 0.5 and 0.75
        // of the head's size and alpha.
        const float behind = float(i) / float(settings.trailLength + 1);
        billboards.push_back({head.position - travelled * behind, head.size * (1 - behind), head.rotation,
                              head.color.WithAlpha(head.color.a * (1 - behind))});
    }
    billboards.push_back(head);
}

} // namespace Platform
