#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "screens/results/gauge_multiplier.h"
#include "screens/results/shine_effect.h"

namespace Pellio {

/// The page of a won level. It counts the level's coins up, flies them into the coins panel, and offers
/// the gauge, whose video pays the multiplied reward on top.
///
/// Invariant: one showing pays its multiplier at most once, and a request still pending when the page is
/// left is dropped. A video that ends without its reward goes on as Next would.
class UILevelComplete final : public UIPage {
public:
    static constexpr int FLYING_COINS = 10;

    Ref<RectTransform> safeAreaTransform;
    UIFadeAnimation backgroundFade;
    UIFadeAnimation multiplierObject;
    UIScaleAnimation levelCompleteLabel;
    UIScaleAnimation rewardLabel;
    UIScaleAnimation coinsPanelScalable;
    UIScaleAnimation homeButtonScaleAnimation;
    UIScaleAnimation nextLevelButtonScaleAnimation;
    Ref<Text> rewardAmountText;
    Ref<Text> levelText;
    Ref<CurrencyUIPanelSimple> coinsPanelUI;
    Ref<Button> multiplyRewardButton;
    Ref<Button> homeButton;
    Ref<Button> nextLevelButton;
    Ref<ShineEffect> glowEffect;
    Ref<GaugeMultiplier> gaugeMultiplier;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted);
    void MultiplyRewardButton(int rewardMultiply);
    void NextLevelButton();
    void HomeButton();

    /// A win counts once on both ranking boards.
    static void UpdateUserDataOnLevelComplete();

    int CurrentReward() const { return currentReward; }

private:
    void OnBaseRewardArrived();
    void CreditFlyingCoins();
    void OnVideoAnswered(int rewardMultiply, bool watched);
    void SetExitsInteractable(bool interactable);

    int coinsHash = 0;
    int currentReward = 0;

    /// Counts showings, so that an answer or a flight meant for an earlier one does nothing.
    int showing = 0;
    bool multiplierRequested = false;

    /// Coins of a flight that has not landed yet; never paid twice, never lost.
    int flyingCoins = 0;
    bool isLeaving = false;
    TweenHandle rewardTween;
};

} // namespace Pellio
