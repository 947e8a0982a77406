/*
 * Checks animators, particles, ray casts and rigid bodies by heights, counts and distances. Each
 * test brings up a stage before it creates objects; those on motion then step time with Frame or
 * Wait before they look at the result.
 */
#include "platform/scene/animator.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/physics.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// A single key holds the head still, so its height tells which state is playing; the name serves
// as the tag too.
AnimatorState HoldingHeadAt(NameId name, float height, bool loop = true) {
    return {name, name, 0.5f, loop, {{"Head", AnimationTrack::Property::Position, {{0, {0, height, 0}}}}}};
}

TEST(Animators, FollowBoolsAndTriggersAddLayersByWeightAndResetWhenDisabled) {
    Stage stage;
    // The transition to Jump names no state to start from, so the trigger works from any.
    const AnimatorLayer body{
        .states = {HoldingHeadAt("Idle", 0), HoldingHeadAt("Walk", 1), HoldingHeadAt("Jump", 2, false)},
        .transitions = {{.to = "Jump", .when = {"Hop"}},
                        {.from = "Jump", .to = "Idle", .atEnd = true},
                        {.from = "Idle", .to = "Walk", .when = {"IsMoving"}},
                        {.from = "Walk", .to = "Idle", .unless = {"IsMoving"}}}};
    const AnimatorLayer nod{.name = "Nod", .weight = 0, .states = {HoldingHeadAt("Up", 10)}};
    GameObject& figure =
        Prefab("Figure", [&](GameObject& root) {
            GameObject::Create("Head", &root.GetTransform()).GetTransform().SetPosition({0, 5, 0});
            root.AddComponent<Animator>().controller =
                std::make_shared<AnimatorController>(AnimatorController{{body, nod}});
        }).Instantiate();
    Animator& animator = *figure.GetComponent<Animator>();
    const auto headHeight = [&] { return figure.GetTransform().Child(0).LocalPosition().y; };

    animator.SetBool("IsMoving", true);
    stage.Frame(3);
    EXPECT_NEAR(headHeight(), 5.5f, 0.01f) << "half way through the blend";
    animator.SetTrigger("Hop");
    stage.Wait(0.3s);
    EXPECT_EQ(animator.CurrentTag(), NameId("Jump"));
    stage.Wait(0.5s);
    // Jump has ended in Idle, and since IsMoving is still set, Idle has gone on to Walk.
    EXPECT_EQ(animator.CurrentState(), NameId("Walk")) << "the trigger is used up";

    animator.SetLayerWeight(animator.GetLayerIndex("Nod"), 0.5f);
    stage.Frame();
    // Resting height 5, plus 1 from Walk, plus half of Nod's 10.
    EXPECT_FLOAT_EQ(headHeight(), 11);

    figure.SetActive(false);
    EXPECT_FLOAT_EQ(headHeight(), 5);
    EXPECT_FALSE(animator.GetBool("IsMoving"));
}

TEST(Particles, BurstWhereTheEffectWasPutAfterPlayingAndLiveOnAfterAStop) {
    Stage stage;
    auto& system = GameObject::Create("Poof").AddComponent<ParticleSystem>();
    system.settings = {.loop = true, .burst = 4, .lifetime = {0.5f, 0.5f}, .trailLength = 2};
    system.Play();
    system.GetTransform().SetPosition({7, 0, 0});
    stage.Frame();
    // Each of the 4 particles has a trail of 2, hence 4 × 3 = 12. They start at the frame, not at
    // Play, so the move in between counts.
    ASSERT_EQ(system.Billboards().size(), 12u);
    EXPECT_EQ(system.Billboards().back().position, Vector3(7, 0, 0));

    system.Stop();
    stage.Wait(0.4s);
    EXPECT_TRUE(system.IsAlive());
    stage.Wait(0.2s);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.Billboards().empty());
}

TEST(Physics, ARayHitsTheNearestRunningColliderAsItIsScaledAndTurned) {
    Stage stage;
    const auto boxAt = [](float z) -> BoxCollider& {
        auto& box = GameObject::Create("Box").AddComponent<BoxCollider>();
        box.GetTransform().SetPosition({0, 0, z});
        return box;
    };
    BoxCollider &far = boxAt(10), &near = boxAt(5);
    boxAt(-5);
    near.GetTransform().SetLocalScale({4, 1, 1});
    near.GetTransform().SetEulerAngles({0, 90, 0});

    // Turned by 90 degrees, the box's scaled side of 4 lies along the ray, so its face is at 5 - 2
    // = 3. Across the ray it reaches only 0.5 to each side, so the one at x 0.6 misses.
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 3, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, 2.9f));
    EXPECT_FALSE(Physics::Raycast({.origin = {0.6f, 0, 0}}));
    near.GetTransform().SetLocalScale(0);
    EXPECT_EQ(Physics::Raycast({}).value().collider, &far);
    far.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST(Physics, AForceActsForOneFixedStepAndGravityForAll) {
    Stage stage;
    auto& body = GameObject::Create("Shard").AddComponent<Rigidbody>();
    body.AddForce({100, 0, 0});
    stage.Wait(1.01s);
    // A force of 100 for one step of 0.02 s gives a unit mass a speed of 2; kept up for the whole
    // second it would carry the body about 50.
    EXPECT_NEAR(body.GetTransform().Position().x, 2, 0.01f);
    EXPECT_NEAR(body.velocity.y, -9.81f, 0.01f);
}

} // namespace
} // namespace Testing
