/*
 * Plays the ready-made tweens and tween components in frames of an eighth of a second and compares
 * the sampled values with figures worked out by hand. The fixture supplies one RectTransform that
 * most tests scale, move or turn, and Scales reads its height after each frame. Tweens advance
 * only inside a stage frame, so each test starts them first and samples afterwards.
 */
#include "framework/tween/bounces.h"
#include "framework/tween/scene_tween_cases.h"
#include "framework/tween/tween_behavior.h"
#include "framework/tween/ui_tween_cases.h"
#include "platform/text/text.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct TweenCases : testing::Test {
    Stage stage;
    RectTransform& thing = RectTransform::Create("thing");

    TweenCases() { stage.frameTime = 0.125s; }

    /// What `read` gives after each of the next frames.
    std::vector<float> Sample(int frames, const std::function<float()>& read) {
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            stage.Frame();
            // Rounding to thousandths lets the lists be compared exactly in spite of float noise.
            values.push_back(std::round(read() * 1000) / 1000);
        }
        return values;
    }

    std::vector<float> Scales(int frames) {
        return Sample(frames, [this] { return thing.LocalScale().y; });
    }
};

TEST_F(TweenCases, PushAndPingPongPeakOnTime) {
    DOPushScale(thing, 2.0f, 4.0f, 0.25f, 0.25f);
    EXPECT_EQ(Scales(5), (std::vector<float>{1.5f, 2, 3, 4, 4}));
    // The scale stands at 4 here, yet the tween starts from its own 1. The way back uses QuadIn:
    // halfway through it has covered 0.25 of the distance, and 2 - 0.25 = 1.75.
    DOPingPongScale(thing, 1, 2, 0.5f, Ease::Type::Linear, Ease::Type::QuadIn);
    EXPECT_EQ(Scales(4), (std::vector<float>{1.5f, 2, 1.75f, 1}));
}

TEST_F(TweenCases, ABezierMoveBendsByHalfItsOffsetsAndAShakeComesHome) {
    DOBezierMove(thing, {10, 0, 0}, 4, 2, 0, 1);
    stage.Frame(4);
    // The curve passes its middle at half of each offset: 4 lifts it by 2 and 2 shifts it sideways
    // by 1.
    EXPECT_LT(glm::distance(thing.Position(), Vector3(5, 2, -1)), 1e-4);
    stage.Frame(4);

    DOShake(thing, 2, 1);
    stage.Frame(4);
    // The strength of 2 has faded to 1 halfway through. The direction is not fixed, so only the
    // distance is checked.
    EXPECT_NEAR(glm::distance(thing.Position(), Vector3(10, 0, 0)), 1, 1e-4);
    stage.Frame(4);
    EXPECT_EQ(thing.Position(), Vector3(10, 0, 0));
}

TEST_F(TweenCases, EachTouchesOnlyItsOwnValue) {
    const Ref<Text> text = thing.Object().AddComponent<Text>();
    text->fontSize = 20;
    DOFade(text, 0, 1);
    DOFontSize(text, 30, 1);
    text->color.r = 0.25f;

    SpriteRenderer& renderer = GameObject::Create("sprite").AddComponent<SpriteRenderer>();
    DOPropertyBlockFloat(renderer, "width", 8, 1);
    DOPropertyBlockColor(renderer, "tint", Color::Black(), 1);

    stage.Frame(3);
    // Three frames are 0.375 of the second. Alpha falls from 1 to 0.625, while the red set after
    // the fade began stays. The font size of 23.75 is cut to 23, and "width" climbs from 0 to 3.
    EXPECT_EQ(text->color, (Color{0.25f, 1, 1, 0.625f}));
    EXPECT_EQ(text->fontSize, 23);
    EXPECT_EQ(renderer.FindFloat("width"), 3);
    EXPECT_EQ(renderer.FindColor("tint")->g, 0.625f);
}

TEST_F(TweenCases, ARepeatedJuicyBounceSquashesHarderThenRecovers) {
    JuicyBounce bounce;
    bounce.bounceDuration = 0.5f;
    bounce.bounceScaleY = AnimationCurve::Linear({{0, 1}, {0.5f, 0.5f}, {1, 1}});
    bounce.Init(thing);
    bounce.Bounce();
    stage.Frame(3);
    // The bounce is at 0.75 of its curve, where the scale is 0.75. The falling half has that same
    // scale at 0.25.
    EXPECT_NEAR(bounce.GetStartBounceTime(0), 0.25f, 0.011f) << "the same squash, on the way down";

    bounce.Bounce();
    // The second bounce spreads the remaining 0.75 of the curve over its full duration, so one
    // frame leads to 0.25 + 0.75 * 0.25 = 0.4375 and a scale of 0.5625. The power of 1.05 lowers
    // that to about 0.547.
    EXPECT_NEAR(Scales(4).front(), std::pow(0.5625f, 1.05f), 0.01f);
    // The previous bounce has run out, so this one plays the plain curve from its beginning.
    bounce.Bounce();
    EXPECT_EQ(Scales(4), (std::vector<float>{0.75f, 0.5f, 0.75f, 1}));
}

TEST_F(TweenCases, TheSearchForABounceStartEndsOnACurveTooSteepToMatch) {
    JuicyBounce bounce;
    // The curve climbs by 999 within less than a millionth. Neighbouring floats there differ by
    // about 9 in value, so a search by scale may never get close to its goal and needs another way
    // to end.
    bounce.bounceScaleY = AnimationCurve::Linear({{0, 1}, {0.1234561f, 1}, {0.1234569f, 1000}, {1, 1000}});
    bounce.Init(thing);
    bounce.BounceTween(0.1234565f);
    EXPECT_EQ(bounce.GetStartBounceTime(0), 0.1234565f);
}

TEST_F(TweenCases, ABehaviourLoopsAsAuthoredUntilItIsDisabled) {
    // The component is added to an inactive object so that its fields are set before it is enabled
    // and starts its tween.
    thing.SetActive(false);
    auto& behaviour = thing.Object().AddComponent<ScaleTweenBehavior>();
    behaviour.duration = 0.5f;
    behaviour.target = Vector3(5);
    behaviour.loopType = LoopType::Yoyo;
    behaviour.loopAmount = 3;
    thing.SetActive(true);
    // Each loop takes its first step in the pass that ended the one before.
    EXPECT_EQ(Scales(11), (std::vector<float>{2, 3, 4, 4, 3, 2, 2, 3, 4, 5, 5}));

    behaviour.SetEnabled(false);
    behaviour.loopType = LoopType::Increment;
    behaviour.loopAmount = 0;
    behaviour.SetEnabled(true);
    // A loopAmount of 0 goes on without end. The scale starts from 1 again and takes nine steps of
    // 1 in seven frames, since frames four and seven each hold two steps.
    EXPECT_EQ(Scales(7).back(), 10);
    behaviour.SetEnabled(false);
    EXPECT_EQ(Scales(2).back(), 10);
}

TEST_F(TweenCases, ARotatingBehaviourComesBackTheWayItWent) {
    thing.SetActive(false);
    auto& behaviour = thing.Object().AddComponent<RotateTweenBehavior>();
    behaviour.target = {0, 0, -80};
    behaviour.loopType = LoopType::Yoyo;
    behaviour.loopAmount = 2;
    thing.SetActive(true);
    stage.Frame(9);
    // Ten degrees a frame reach -80 in the eighth, which also steps back to -70. The ninth gives
    // -60, read back as 300.
    EXPECT_NEAR(thing.EulerAngles().z, 300, 0.01);
}

} // namespace
} // namespace Testing
