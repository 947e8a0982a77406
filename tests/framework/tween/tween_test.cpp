/*
 * Checks the tween driver itself: when cases start, advance, complete, are killed or are dropped,
 * and which callbacks run in which order. Callbacks made by Mark append one letter to a shared
 * trail, so the trail records both what ran and when. Work is created first and then advanced by
 * stage frames, except in the allocation test, which calls the driver directly. The last tests
 * compare easing functions with known values.
 */
#include "framework/tween/transform_tween_cases.h"
#include "platform/core/clock.h"
#include "tests/support/allocations.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

/// An eighth of a second a frame, which adds up exactly.
struct Tweens : testing::Test {
    Stage stage;
    std::string trail;
    Transform& thing = GameObject::Create("thing").GetTransform();

    Tweens() { stage.frameTime = 0.125s; }

    SimpleCallback Mark(char mark) {
        return [this, mark] { trail += mark; };
    }
};

TEST_F(Tweens, ADelayedMoveStartsFromWhereItWasMadeAndEndsExactly) {
    // The pair holds a duration of 1 and a delay of 0.25, so the first two frames only use up the
    // delay.
    const TweenHandle move = DOMove(thing, {8, 0, 0}, {1, 0.25f})
                                 ->OnTimeReached(0.5f, Mark('h'))
                                 ->OnTimeReached(1, Mark('!'))
                                 ->OnComplete(Mark('c'));
    thing.SetPosition({100, 0, 0});
    stage.Frame(2);
    EXPECT_EQ(thing.Position().x, 100);
    stage.Frame(4);
    // Halfway from 0 to 8. The start was read when the tween was made, so the later jump to 100
    // has no part in it.
    EXPECT_EQ(thing.Position().x, 4);
    EXPECT_EQ(trail, "h");
    stage.Frame(4);
    EXPECT_EQ(thing.Position().x, 8);
    // The mark at time 1 coincides with the end and is not called; only the completion callback
    // runs there.
    EXPECT_EQ(trail, "hc");
    EXPECT_FALSE(KillActive(move));
    // The handle still keeps the finished case readable, though it no longer has a place in a
    // list.
    EXPECT_EQ(move->ActiveID(), TweenCase::NO_SLOT);
}

TEST_F(Tweens, KillLeavesTheValueAndCompleteAppliesItEvenWhenPaused) {
    const TweenHandle killed = DOMoveX(thing, 8, 1)->OnComplete(Mark('k'));
    const TweenHandle paused = DOMoveY(thing, 8, 1)->OnComplete(Mark('p'))->Pause();
    stage.Frame();
    EXPECT_EQ(thing.Position(), Vector3(1, 0, 0));
    EXPECT_TRUE(KillActive(killed));
    EXPECT_TRUE(CompleteActive(paused));
    // Completing does not call back on the spot. The 'p' arrives during a later pass, and a killed
    // case never reports.
    EXPECT_EQ(trail, "");
    stage.Frame(10);
    EXPECT_EQ(thing.Position(), Vector3(1, 8, 0));
    EXPECT_EQ(trail, "p");
}

TEST_F(Tweens, DelayedCallsFollowTheirListAndTheirKindOfTime) {
    // Without a delay the callback runs inside the call itself, and there is no case to hand back.
    EXPECT_EQ(Tween::DelayedCall(0, Mark('0')), nullptr);
    Tween::DelayedCall(0.1f, Mark('l'), false, UpdateMethod::LateFrame);
    Tween::DelayedCall(0.1f, Mark('u'));
    Tween::DelayedCall(0.1f, Mark('f'), false, UpdateMethod::FixedStep);
    stage.Frame();
    // Within a frame the fixed step comes first, then the update, then the late update, whatever
    // the order in which the calls were made.
    EXPECT_EQ(trail, "0ful");

    Time::SetTimeScale(0);
    Tween::NextFrame(Mark('s'));
    Tween::DelayedCall(0.5f, Mark('r'), true);
    stage.Frame(4);
    // At a time scale of 0 the scaled 's' never comes due, while 'r' counts real time and is
    // reached after four frames of 0.125.
    EXPECT_EQ(trail, "0fulr");
}

TEST_F(Tweens, NextFrameFromWithinAPassWaitsForTheNextOne) {
    Tween::NextFrame([this] {
        Tween::NextFrame(Mark('1'));
        Tween::NextFrame(Mark('3'), 3);
    });
    for (int frame = 0; frame < 4; ++frame) {
        stage.Frame();
        trail += '.';
    }
    // The outer call runs in frame 1. From there '1' waits one frame and '3' waits three, so they
    // land in frames 2 and 4, each before that frame's dot.
    EXPECT_EQ(trail, ".1..3.");
    EXPECT_FALSE(Tween::NextFrame(Mark('x'), 1, false, UpdateMethod(3))) << "There is no fourth list";
}

TEST_F(Tweens, WhatBelongsToADestroyedObjectGoesSilently) {
    Transform& survivor = GameObject::Create("survivor").GetTransform();
    thing.SetPosition({3, 0, 0});
    DOScale(thing, 2.0f, 1)->OnComplete(Mark('a'));
    Tween::DelayedCall(&thing, 1, Mark('b'));
    // The case belongs to the survivor, so it outlives its goal. Only the callback tied to the
    // destroyed object is dropped, and the move ends at the last place its goal was seen, x = 3.
    DOMove(survivor, thing, 1)->OnComplete(&thing, Mark('c'))->OnComplete(Mark('d'));
    Destroy(thing.Object());
    stage.Frame(8);
    EXPECT_EQ(trail, "d");
    EXPECT_EQ(survivor.Position().x, 3);
    EXPECT_TRUE(Tween::UpdateTweens().empty());
}

TEST_F(Tweens, ACallbackThatThrowsEndsOnlyItsOwnCase) {
    Tween::DelayedCall(0.1f, [] { throw std::runtime_error("tripped"); });
    // This would throw in each frame for five seconds. Only two errors in all, one for each
    // throwing case, show that it is dropped after its first throw.
    Tween::DoFloat(0, 1, 5, [](float) { throw std::runtime_error("tripped"); });
    Tween::DelayedCall(0.1f, Mark('c'));
    stage.Frame();
    EXPECT_EQ(trail, "c");
    stage.Frame(3);
    EXPECT_EQ(stage.log.TakeErrors("tripped"), 2);
}

TEST_F(Tweens, ATimerShorterThanTheFrameThatRestartsItselfDoesNotHang) {
    // The limit makes a runaway chain fail the test instead of hanging it. The delay of 0.1 is
    // shorter than a frame, so every restarted timer could come due again within the same pass.
    constexpr size_t RUNAWAY = 1000;
    SimpleCallback tick = [&] {
        trail += 't';
        if (trail.size() < RUNAWAY) Tween::DelayedCall(0.1f, tick);
    };
    Tween::DelayedCall(0.1f, tick);
    stage.Frame();
    EXPECT_GT(trail.size(), 1u) << "a case started in a pass advances in that pass";
    EXPECT_LT(trail.size(), RUNAWAY);
}

TEST_F(Tweens, AFullListGrowsWithOneWarningAndKeepsItsOrder) {
    std::vector<TweenHandle> calls;
    // The list has room for 300 cases, so the last of these 301 makes it grow once, to 350.
    for (int i = 0; i < 301; ++i) calls.push_back(Tween::DelayedCall(0.25f, Mark(char('a' + i % 26))));
    EXPECT_EQ(stage.log.Count("(update) was adjusted. Current size - 350."), 1);

    // Items 0, 299 and 300 are left, with the letters 'a', 'n' (299 % 26 = 13) and 'o'. The next
    // pass closes the gap, which gives the last one slot 2, and they still fire in the order they
    // were made.
    KillActive(std::span(calls).subspan(1, 298));
    stage.Frame();
    EXPECT_EQ(calls.back()->ActiveID(), 2);
    stage.Frame();
    EXPECT_EQ(trail, "ano");
}

TEST_F(Tweens, ACollectionCallsBackOnceAfterItsLastMember) {
    const TweenCollectionHandle collection = Tween::BeginTweenCaseCollection();
    DOMoveX(thing, 1, 5);
    DOMoveY(thing, 1, 5);
    Tween::EndTweenCaseCollection();
    // Made after the collection was closed, so completing the collection must leave this one
    // running.
    DOMoveZ(thing, 1, 50);
    // The second member's value shows whether the callback waited: y is 1 only once that member
    // has been completed too.
    collection->OnComplete([this] { trail += thing.Position().y == 1 ? "done" : "early"; });
    collection->Complete();
    stage.Frame(2);
    EXPECT_EQ(trail, "done");
    EXPECT_LT(thing.Position().z, 1);
}

TEST_F(Tweens, APassAllocatesNothing) {
    // Lets first-time setup happen before anything is counted. The tweens below are also made
    // outside the counted part, since only passes must be free of allocations.
    stage.Frame();
    DOMove(thing, {1, 2, 3}, 1)->SetEasing(Ease::Type::BackOut)->OnTimeReached(0.5f, [] {});
    DOScaleX(thing, 2, 0.25f)->OnComplete([] {});
    DOShake(thing, 1, 1)->SetCurveEasing(AnimationCurve::Linear({{0, 0}, {1, 1}}));
    Tween& driver = *FindComponent<Tween>();

    const auto runToTheEnd = [&] {
        // Eight passes of an eighth of a second carry the longest tweens to their end, so time
        // marks, completion and removal are counted as well.
        for (int pass = 0; pass < 8; ++pass) driver.EachFrame();
    };
    EXPECT_EQ(CountAllocations(runToTheEnd), 0u);
    EXPECT_TRUE(Tween::UpdateTweens().empty());
}

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsKnownValues) {
    for (const auto& [type, name] : ENUM_ENTRIES<Ease::Type>) {
        EXPECT_NEAR(Ease::Interpolate(0, type), 0, 1e-5) << name;
        EXPECT_NEAR(Ease::Interpolate(1, type), 1, 1e-5) << name;
        // A time slightly past the end must not give NaN, as a square root of 1 - p * p would at
        // 1.1.
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.1f, type))) << name;
    }

    using enum Ease::Type;
    // Worked by hand, for example CubicOut at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875. The Back and
    // Elastic entries lie outside 0 to 1 because those curves overshoot.
    const std::tuple<Ease::Type, float, float> known[] = {
        {QuadOutIn, 0.75f, 0.875f},      {CubicOut, 0.5f, 0.875f},    {QuartInOut, 0.25f, 0.03125f},
        {QuintIn, 0.5f, 0.03125f},       {SineInOut, 0.25f, 0.1464f}, {CircOut, 0.5f, 0.866f},
        {ExpoInOut, 0.25f, 0.0156f},     {ElasticOut, 0.1f, 1.227f},  {ElastinInOut, 0.55f, 1.1135f},
        {BackIn, 0.2f, -0.1096f},        {BackOut, 0.8f, 1.1096f},    {BounceOut, 0.5f, 0.71875f},
        {BounceInOut, 0.25f, 0.140625f},
    };
    for (const auto& [type, p, expected] : known)
        EXPECT_NEAR(Ease::Interpolate(p, type), expected, 1e-3) << EnumName(type);
}

TEST_F(Tweens, CustomCurvesSpanTheTweenAndAMissingOneIsASmoothStep) {
    Ease::Init({{"ramp", AnimationCurve::Linear({{0, 0}, {4, 2}})},
                {"ramp", AnimationCurve::Linear({{0, 9}, {1, 9}})}});
    // Progress is stretched over the keys: 0.5 becomes time 2 of 4, where the curve is at 1. Of
    // two curves with the same name the first one counts.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("ramp")->Interpolate(0.5f), 1);
    // A smooth step gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("slide")->Interpolate(0.25f), 0.15625f);
    EXPECT_EQ(stage.log.TakeErrors("Custom easing slide is missing!"), 1);
}

} // namespace
} // namespace Testing
