/*
 * Follows particle effects from a named request through delay, duration and dying out back to
 * their pool, and checks that a fractured object can be restored halfway through its explosion.
 * The fixture registers a looping "Smoke" effect, and Play counts each effect's end in endings.
 * The explosion test uses the same counter for its own callback.
 */
#include "framework/effects/fractured_explosion.h"
#include "framework/effects/particles_controller.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct Effects : testing::Test {
    Stage stage;
    ParticlesController& controller = GameObject::Create("controller").AddComponent<ParticlesController>();
    Prefab smoke{"Smoke", [](GameObject& root) {
                     root.AddComponent<ParticleSystem>().settings = {.loop = true, .ratePerSecond = 20};
                 }};
    int endings = 0;

    Effects() {
        controller.particles = {{"Smoke", smoke}};
        controller.Init();
    }

    ParticleHandle Play(float delay = 0) {
        const ParticleHandle effect = ParticlesController::PlayParticle("Smoke", delay);
        // The handle is used unchecked, so Play needs "Smoke" to be registered; PlayParticle
        // returns null for an unknown name.
        effect->disabled.Add([this] { ++endings; });
        return effect;
    }
};

TEST_F(Effects, ATimedEffectDiesOutThenGoesBackToItsPool) {
    Transform& bus = GameObject::Create("bus").GetTransform();
    // The duration counts from the call, not from the end of the delay: emission has stopped at
    // 2.4 seconds, before 0.5 + 2.
    const ParticleHandle effect = Play(0.5f)->SetDuration(2)->SetTarget(bus, {0, 1, 0});
    ParticleSystem& system = *effect->GetParticleSystem();
    stage.Wait(0.4s);
    EXPECT_FALSE(system.IsEmitting());
    stage.Wait(1.5s);
    EXPECT_TRUE(system.IsEmitting());
    stage.Wait(0.5s);
    // Stopped but still alive: the last particles fade first, and the end is announced only after
    // them.
    EXPECT_TRUE(!system.IsEmitting() && system.IsAlive());
    EXPECT_EQ(endings, 0);
    stage.Wait(1s);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(bus.ChildCount(), 0);

    EXPECT_EQ(Play()->GetParticleSystem(), &system);
    effect->ForceDisable();
    EXPECT_TRUE(system.IsEmitting()) << "a stale handle must not stop the system's next outing";
}

TEST_F(Effects, TeardownEndsWhatPlaysAndCancelsWhatWaits) {
    Play();
    Play(0.5f);
    Destroy(controller.Object());
    stage.Wait(1s);
    // The playing effect ends and is counted. The waiting one is dropped without an announcement,
    // and the second of waiting outlasts its delay to prove it.
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(FindComponents<ParticleSystem>(Inactive::Include).empty());
    EXPECT_EQ(ParticlesController::PlayParticle("Smoke"), nullptr);
    EXPECT_EQ(stage.log.TakeErrors("Particle with type Smoke is missing!"), 1);
}

TEST_F(Effects, FaultyRegistrationsAreLoggedAndPlayNothing) {
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", smoke), -1);
    EXPECT_EQ(stage.log.TakeErrors("already register!"), 1);
    // Registering an effect without a particle system still returns a value that PlayParticle
    // accepts and answers with null.
    EXPECT_EQ(ParticlesController::PlayParticle(
                  ParticlesController::RegisterParticle("Dud", {"Dud", [](GameObject&) {}})),
              nullptr);
    EXPECT_EQ(stage.log.TakeErrors("doesn't contain a ParticleSystem"), 1);
}

TEST_F(Effects, RestoringAnExplosionPutsBackPiecesThatAreStillShrinking) {
    FracturedExplosion vase;
    vase.solidObject = GameObject::Create("solid");
    vase.fracturedObject = GameObject::Create("broken");
    Transform& piece = GameObject::Create("piece", &vase.fracturedObject->GetTransform())
                           .AddComponent<Rigidbody>()
                           .GetTransform();
    // Placed before Init, this is the pose Restore has to bring back.
    piece.SetLocalPosition({1, 0, 0});
    vase.Init();
    vase.Explode([this] { ++endings; });
    stage.Wait(0.5s);
    EXPECT_GT(piece.Position().x, 1);
    EXPECT_LT(piece.LocalScale().x, 1);

    vase.Restore();
    // Leaves time for a shrink that is still running to spoil the scale or call back; neither may
    // happen after Restore.
    stage.Wait(1s);
    EXPECT_EQ(piece.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(piece.LocalScale(), Vector3(1));
    EXPECT_TRUE(vase.solidObject->ActiveSelf());
    EXPECT_EQ(endings, 0);
}

} // namespace
} // namespace Testing
