/*
 * Checks tweens, sequences, delayed calls and easing curves. Each frame moves the clock by 0.125
 * s, and the tests compare the scale after each frame and the letters that callbacks leave in
 * trail. Grow is linear, so its values at these steps are exact and can be compared without a
 * tolerance.
 */
#include "platform/core/clock.h"
#include "platform/tweening/tweens.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Tweening;

/// An eighth of a second a frame, which adds up exactly.
struct Sequences : testing::Test {
    Stage stage;
    Transform& thing = GameObject::Create("thing").GetTransform();
    std::string trail;

    Sequences() { stage.frameTime = 0.125s; }

    std::function<void()> Mark(char mark) {
        return [this, mark] { trail += mark; };
    }

    Handle Grow(float scale, float seconds) { return Scale(thing, scale, seconds)->SetEase(Ease::Linear); }

    std::vector<float> Scales(int frames) {
        std::vector<float> scales;
        for (int frame = 0; frame < frames; ++frame) {
            stage.Frame();
            scales.push_back(thing.LocalScale().x);
        }
        return scales;
    }
};

TEST_F(Sequences, StepsFollowOnFromOneAnother) {
    // After the delay, the first growth runs from 0 to 0.25, the pause lasts until 0.375 and the
    // second growth until 0.625. The joined move starts with the second growth but waits 0.125, so
    // it runs from 0.5 to 0.75. What is appended next waits for that later end, hence j before e.
    NewSequence()
        ->Append(Grow(3, 0.25f))
        ->AppendInterval(0.125f)
        ->Append(Grow(7, 0.25f))
        ->Join(LocalMove(thing, {1, 0, 0}, 0.25f)->SetDelay(0.125f)->OnComplete(Mark('j')))
        ->AppendCallback(Mark('e'))
        ->InsertCallback(0.25f, Mark('i'))
        ->SetDelay(0.125f)
        ->OnComplete(Mark('c'));
    EXPECT_EQ(Scales(6), (std::vector<float>{1, 2, 3, 3, 5, 7}));
    // The move is halfway through its time; it keeps the default ease, which is already at 0.75
    // there.
    EXPECT_EQ(thing.LocalPosition().x, 0.75f);
    EXPECT_EQ(trail, "i");
    stage.Frame(3);
    EXPECT_EQ(trail, "ijec");
}

TEST_F(Sequences, LoopsRestartOrRunBack) {
    NewSequence()->Append(Grow(3, 0.25f))->Append(Grow(7, 0.25f))->SetLoops(2, LoopType::Yoyo);
    // Four frames forward, four back to 1, and the ninth shows that it rests there.
    EXPECT_EQ(Scales(9), (std::vector<float>{2, 3, 5, 7, 5, 3, 2, 1, 1}));

    const Handle endless =
        NewSequence()->Append(Grow(3, 0.25f))->Append(Grow(7, 0.25f))->SetLoops(Tween::FOREVER);
    // The fourth frame falls on the end of a round and already shows the start of the next one, 1
    // instead of 7.
    EXPECT_EQ(Scales(7), (std::vector<float>{2, 3, 5, 1, 2, 3, 5}));
    // A step without an end would leave no time at which the next could start.
    EXPECT_THROW(NewSequence()->Append(endless), std::invalid_argument);
}

TEST_F(Sequences, ALongFrameMissesNoStep) {
    // Three rounds of 0.01 s fit into one frame. The callback still runs once a round, and the
    // completion once in all.
    NewSequence()->Append(Grow(3, 0.01f))->AppendCallback(Mark('x'))->SetLoops(3)->OnComplete(Mark('c'));
    stage.Frame();
    EXPECT_EQ(trail, "xxxc");
    EXPECT_EQ(thing.LocalScale().x, 3);
}

TEST_F(Sequences, KillsAndFailuresStopOnlyWhatTheyName) {
    Transform& doomed = GameObject::Create("doomed").GetTransform();
    Grow(9, 1)->OnComplete(Mark('a'));
    Scale(doomed, 2.0f, 1)->OnComplete(Mark('b'));
    const SequenceHandle quitter = NewSequence();
    // The sequence kills itself from its own callback, so the c that follows at the same moment
    // must not run.
    quitter->AppendCallback([quitter] { Kill(quitter); })->AppendCallback(Mark('c'));
    DelayedCall(0.1f, [] { throw std::runtime_error("tripped"); });
    DelayedCall(1, Mark('d'));
    stage.Frame();
    EXPECT_EQ(Kill(&thing), 1);
    Destroy(doomed.Object());
    // One frame took the scale from 1 to 1 + 8 * 0.125 = 2, where the kill left it. Nine frames
    // make 1.125 s, enough for d, while a and b are gone with their tweens.
    EXPECT_EQ(Scales(8).back(), 2);
    EXPECT_EQ(trail, "d");
    EXPECT_EQ(stage.log.TakeErrors("tripped"), 1);
}

TEST_F(Sequences, OnlyUnscaledCallsRunWhileTimeStands) {
    Time::SetTimeScale(0);
    DelayedCall(0.25f, Mark('g'));
    // The last argument makes the call run on unscaled time.
    DelayedCall(0.25f, Mark('r'), true);
    stage.Frame(2);
    EXPECT_EQ(trail, "r");
}

TEST_F(Sequences, RotationsTakeTheShortWay) {
    thing.SetLocalEulerAngles({0, 0, -15});
    LocalRotate(thing, {0, 0, 45}, 0.25f)->SetEase(Ease::Linear);
    stage.Frame();
    // From -15 to 45 is a turn of 60, so half of it ends at 15. Going from 345 down to 45 would
    // pass 195 instead.
    EXPECT_NEAR(thing.LocalEulerAngles().z, 15, 0.01);
}

TEST(TweeningCurves, RunFromZeroToOneThroughTheirKnownValues) {
    // Walks the enum by number, so an ease added after InOutBounce would not be covered.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        EXPECT_NEAR(Evaluate(Ease(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 1), 1, 1e-5) << ease;
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1, 1e-3);
    // The last argument sets the overshoot: 1 - 2.2 * 0.125 + 1.2 * 0.25 = 1.025.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 1.2f), 1.025, 1e-4);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.15f), 1.3536, 1e-3);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.7656, 1e-3);
}

} // namespace
} // namespace Testing
