#pragma once

// The main menu's mission bar. Each time the menu opens it applies the progress that the levels reported;
// a mission that reaches its target fills the bar, flies its reward to where it belongs, grants it and
// makes way for the next mission.
//
// Invariant: the touch blocker that a completed mission turns on is turned off again on every path: the
// reward's end, a reward with no animation, and the bar's own destruction mid-flight.

#include "live/season/current_season_handler.h"
#include "platform/core/event.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/text/text.h"
#include "platform/tweening/timeline.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace Pellio {

class ChallengeSliderController final : public UIComponent {
public:
    static constexpr int COIN_REWARD_ICONS = 10;

    Ref<Text> rewardText;
    Ref<Text> timeLeftText;
    Ref<Text> challengeDescription;
    Ref<Text> challengeProgressText;
    Ref<Image> collectingItemImage;
    Ref<Image> rewardItemImage;
    Ref<Slider> slider;
    float sliderMoveSpeed = 1;
    float pulseAmount = 0.5f;
    float pulseDuration = 0.5f;
    float finalBigScale = 1.2f;
    float initialImageScale = 0.65f;
    float imageEffectSpeed = 1;
    Ref<RectTransform> playerCoinRectTransform;
    Ref<RectTransform> playerHeartRectTransform;
    Ref<RectTransform> levelButtonRectTransform;

    /// Flies to a target; it stands on the same canvas as the targets and starts hidden.
    Ref<Image> movableImage;
    const AudioClip* lifeSound = nullptr;
    const AudioClip* powerUpSound = nullptr;
    const AudioClip* sliderSound = nullptr;
    float coinAnimationSpeed = 1;
    float heartAnimationSpeed = 0.7f;
    float heartArcHeight = 120;
    float heartHorizontalVariation = 50; ///< Kept for authors; the arc's sideways shift is fixed.
    float heartInitialScalePop = 1.3f;
    float heartFinalScale = 0.7f;
    float powerUpArcHeight = 120;
    float powerUpPopSize = 1.3f;
    float powerUpMoveDuration = 0.8f;

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void UpdateSliderValue();
    void SetNewSliderMission();
    void AllChallengesCompleted();
    Tweening::Handle AnimateSlider(float target);
    void ImageScalingEffectsOfImages();

    /// The reward's animation, or none for a kind that has none; the grant happens on the way.
    Tweening::Handle GiveRewards(RewardTypeEnum type, int amount);
    Tweening::Handle PlayCoinRewardAnimation(RewardTypeEnum type, int amount);
    Tweening::Handle PlayHeartRewardAnimation(RewardTypeEnum type, int amount);
    Tweening::Handle PlayPowerUpRewardAnimation(RewardTypeEnum type);
    Tweening::Handle ShakeSlider();

    /// True from a completed mission's fill until its reward has been granted and the next one shows.
    bool IsRewarding() const { return isRewarding; }

private:
    void ShowMission(const ChallengeInfo& challenge);
    void FinishReward();
    void SetProgressText(float progress, float maximum);
    Vector2 TargetPoint(const RectTransform& target) const;

    CurrentSeasonHandler* currentSeasonHandler = nullptr;
    bool isRewarding = false;
};

/// A copy of the bar for other screens, which only shows: it applies no progress and plays no sound.
class DummySlider final : public UIComponent {
public:
    Ref<Text> rewardText;
    Ref<Text> timeLeftText;
    Ref<Text> challengeDescription;
    Ref<Text> challengeProgressText;
    Ref<Image> collectingItemImage;
    Ref<Image> rewardItemImage;
    Ref<Slider> slider;
    float sliderMoveSpeed = 1;

    void WhenStarted() override;
    void WhenEnabled() override;

private:
    void Refresh();

    CurrentSeasonHandler* currentSeasonHandler = nullptr;
    const ChallengeInfo* currentChallengeInfo = nullptr;
};

} // namespace Pellio
