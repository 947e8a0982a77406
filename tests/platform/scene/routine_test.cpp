/*
 * Checks the coroutines a component runs, driven frame by frame through a Stage. Walker's routines
 * append letters to trail, so the string shows how far each one got and what was cut off. Starting
 * a routine runs it up to its first wait before StartRoutine returns.
 */
#include "platform/core/clock.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

struct Walker : Component {
    std::string trail;
    RoutineHandle walk;

    Routine Steps(char mark, int count) {
        for (int i = 0; i < count; ++i) {
            trail += mark;
            co_await WaitForNextFrame();
        }
    }

    Routine Journey() {
        co_await Steps('a', 2);
        co_await WaitForSeconds(1);
        co_await Steps('b', 1);
        throw std::runtime_error("tripped");
    }

    Routine HandOver() {
        // walk is assigned once StartRoutine returns, which happens at the first wait. Without
        // this frame, Stop would act on the handle's earlier value.
        co_await WaitForNextFrame();
        walk.Stop();
        walk = StartRoutine(Steps('n', 2));
        co_await WaitForNextFrame();
        trail += "never";
    }
};

struct Routines : testing::Test {
    Stage stage;
    Walker& walker = GameObject::Create("walker").AddComponent<Walker>();
};

TEST_F(Routines, RunToTheFirstWaitAtOnceNestAndFollowTheTimeScale) {
    const RoutineHandle journey = walker.StartRoutine(walker.Journey());
    EXPECT_EQ(walker.trail, "a");
    stage.Frame(2);
    Time::SetTimeScale(0.5f);
    // At half speed 1.9 s count as 0.95 s, just short of the wait of 1 s; 0.2 s more bring it to
    // 1.05.
    stage.Wait(1.9s);
    EXPECT_EQ(walker.trail, "aa");
    stage.Wait(0.2s);
    EXPECT_EQ(walker.trail, "aab");
    EXPECT_FALSE(journey.IsRunning());
    EXPECT_EQ(stage.log.TakeErrors("tripped"), 1);
}

TEST_F(Routines, OneMayStopItselfAndStartItsSuccessor) {
    walker.walk = walker.StartRoutine(walker.HandOver());
    stage.Frame(5);
    EXPECT_EQ(walker.trail, "nn");
}

TEST_F(Routines, EndWithTheirObjectsActivityButNotWithTheComponentsSwitch) {
    walker.StartRoutine(walker.Steps('s', 100));
    walker.CallAfter(0.5f, [this] { walker.trail += "late"; });
    walker.SetEnabled(false);
    stage.Frame();
    walker.SetActive(false);
    // Activating the object again revives neither the routine nor the delayed call.
    walker.SetActive(true);
    stage.Wait(1s);
    EXPECT_EQ(walker.trail, "ss");
}

} // namespace
} // namespace Testing
