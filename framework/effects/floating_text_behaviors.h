#pragma once

#include "framework/tween/tween_case.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Corvane {

/// A short label that pops up, animates in game time and hides itself, which returns it to its pool.
class FloatingTextBaseBehavior : public Component {
public:
    Ref<Text> textRef;

    virtual void Activate(const std::string& text, Color color);

    void WhenCreated() override { defaultScale = GetTransform().LocalScale(); }

    /// A label that is taken back early must not be hidden or moved by its last outing's tweens.
    void WhenDisabled() override { KillTweens(); }

protected:
    static AnimationCurve DefaultGrowth() { return AnimationCurve::Smooth({{0, 0}, {0.7f, 1.15f}, {1, 1}}); }

    /// Ties the case to this outing.
    TweenHandle Track(TweenHandle tweenCase);
    void KillTweens();

    /// Scales from nothing to `scale`.
    void GrowIn(Transform& target, Vector3 scale, float time, const AnimationCurve& curve);

    Vector3 defaultScale{1};

private:
    std::vector<TweenHandle> tweens;
};

/// Grows in and drifts away.
class FloatingTextBehavior final : public FloatingTextBaseBehavior {
public:
    Vector3 offset{0, 1, 0}; ///< In the world.
    float time = 1;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.3f;
    AnimationCurve scaleAnimationCurve = DefaultGrowth();
    SimpleCallback onAnimationCompleted;

    void Activate(const std::string& text, Color color) override;

    /// Calls back at that fraction of the drift, if it is still under way.
    void AddOnTimeReached(float fraction, SimpleCallback callback);
    void SetText(std::string text) { textRef->SetText(std::move(text)); }

    /// Stops it where it is.
    void Reset() { KillTweens(); }

private:
    TweenHandle moveTween;
};

/// Lands large and tilted, then settles.
class FloatingTextHitBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<Text> floatingText;
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float startScale = 1.5f;
    float time = 0.3f;
    float scaleTime = 0.3f;
    Ease::Type easing = Ease::Type::BackOut;
    Ease::Type scaleEasing = Ease::Type::BackOut;

    void Activate(const std::string& text, Color color) override;

private:
    void Settle();
};

/// An icon and a text in a container that rises and fades.
class FloatingTextUpgradesBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<Transform> containerTransform;
    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Image> iconImage;
    Ref<Text> floatingText;
    Vector3 offset{0, 100, 0}; ///< Local.
    float time = 1;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.3f;
    AnimationCurve scaleAnimationCurve = DefaultGrowth();
    float fadeTime = 1;
    Ease::Type fadeEasing = Ease::Type::QuintIn;

    void SetIconAndColor(const Sprite* icon, Color color);
    void Activate(const std::string& text, Color color) override;

    /// Holds until the next `Activate`, so call it after that.
    void FixToTarget(Ref<Transform> target, Vector3 worldOffset);

    void EachLateFrame() override;

private:
    Ref<Transform> targetTransform;
    Vector3 targetOffset;
};

/// Sticks to a moving object.
class FollowingTextBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<Text> floatingText;
    float scaleTime = 0.3f;
    AnimationCurve scaleAnimationCurve = DefaultGrowth();

    using FloatingTextBaseBehavior::Activate;
    void Activate(Ref<Transform> target, Vector3 worldOffset);

    /// Lets go of the target, and stays where it is.
    void Unload() { followTransform = nullptr; }

    void EachFrame() override;

private:
    Ref<Transform> followTransform;
    Vector3 followOffset;
};

} // namespace Corvane
