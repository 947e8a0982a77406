#pragma once

// The framework's own result pages, kept beside the game's for a project that wants plain ones: a win
// with its coins and a tripled reward for a video, and a loss with replay and revive. The game shows
// the pages of screens/results instead.

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Corvane {

/// Invariant: one showing pays its tripled reward at most once, and an answer that arrives after the
/// page has gone does nothing.
class UIComplete final : public UIPage {
public:
    static constexpr int REWARD_MULTIPLIER = 3;
    static constexpr int FLYING_COINS = 10;

    Ref<RectTransform> safeZone;
    UIFadeAnimation backgroundFade;
    UIFadeAnimation multiplyRewardButtonFade;
    UIFadeAnimation noThanksButtonFade;
    UIScaleAnimation levelCompleteLabel;
    UIScaleAnimation rewardLabel;
    UIScaleAnimation coinsPanelScalable;
    Ref<Image> rewardIconImage;
    Ref<Text> rewardAmountText;
    Ref<Text> noThanksText;
    Ref<CurrencyUIPanelSimple> coinsPanelUI;
    Ref<Button> multiplyRewardButton;
    Ref<Button> noThanksButton;

    std::string NO_THANKS_TEXT = "NO THANKS";
    std::string CONTINUE_TEXT = "CONTINUE";

    int CurrentReward() const { return currentReward; }

    void WhenCreated() override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void MultiplyRewardButton();
    void NoThanksButton();
    void HomeButton();

private:
    void CountUp(int to, SimpleCallback onComplete);
    void SetButtonsInteractable(bool interactable);
    void OnVideoAnswered(bool watched);

    TweenHandle noThanksAppearTween;
    TweenHandle countTween;
    int coinsHash = 0;
    int currentReward = 0;
    int showing = 0;
    bool multiplied = false;
};

class UIGameOver final : public UIPage {
public:
    UIScaleAnimation levelFailedScalable;
    UIScaleAnimation heartScalable;
    UIScaleAnimation replayButtonScalable;
    UIFadeAnimation backgroundFade;
    Ref<Button> replayButton;
    Ref<Button> reviveButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void ReplayButton();
    void ReviveButton();

private:
    void Pulse();

    TweenHandle replayPingPongCase;
    TweenHandle delayCase;
    int showing = 0;
    bool isLeaving = false;
};

} // namespace Corvane
