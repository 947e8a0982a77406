/*
 * Runs the page of a won level as a chain of steps: count the reward up, bump the label, fly the
 * coins, then open the gauge and the exits. A chosen factor leads through a rewarded video to a
 * second count-up and flight. The steps hang on each other's completion callbacks, which first
 * compare the showing number they captured with the current one, so hiding or reopening the page
 * cuts the chain. Coins on their way wait in flyingCoins, which is paid by the landing or by the
 * hide, whichever comes first.
 */
#include "screens/results/ui_level_complete.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/utilities/name_hash.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/difficulty/game_difficulty.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/analytics/game_analytics_events.h"
#include "screens/lives/lives_manager.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

constexpr float POP_SCALE = 1.1f;
constexpr float POP_TIME = 0.5f;
constexpr float BUTTON_POP_SCALE = 1.05f;
constexpr float BUTTON_POP_TIME = 0.25f;
constexpr float BUTTONS_DELAY = 1;
constexpr float MULTIPLIER_FADE_TIME = 0.4f;
constexpr float BACKGROUND_FADE_IN = 0.3f;
constexpr float BACKGROUND_FADE_OUT = 0.25f;
// As long as BACKGROUND_FADE_OUT, because the canvas is switched off when this time is up; a
// shorter value would cut the fade.
constexpr float HIDE_TIME = 0.25f;
constexpr float COUNT_UP_TIME = 0.3f;
constexpr float BUMP_SCALE = 1.1f;
constexpr float BUMP_TIME = 0.2f;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

} // namespace

void UILevelComplete::Init() {
    coinsHash = NameHash("Coins");
    // The two exit buttons and the coins panel are used without a check and must be set; the gauge
    // may be absent.
    homeButton->onClick.Add(this, &UILevelComplete::HomeButton);
    nextLevelButton->onClick.Add(this, &UILevelComplete::NextLevelButton);
    coinsPanelUI->Init();
    NotchSaveArea::RegisterRectTransform(safeAreaTransform);
    if (gaugeMultiplier) gaugeMultiplier->Object().SetActive(false);
}

// PlayShowAnimation calls this, so each showing adds one to both scores. They are saved at once,
// without waiting for the coins to land.
void UILevelComplete::UpdateUserDataOnLevelComplete() {
    Pellio::UserData& profile = GameController::UserProfileData();
    ++profile.WeeklyScore;
    ++profile.AllTimeScore;
    Pellio::UserDataPrefs::SaveUserData(profile);
}

void UILevelComplete::PlayShowAnimation() {
    ++showing;
    multiplierRequested = false;
    isLeaving = false;
    // A count-up left from an earlier showing would go on writing to the reward label.
    KillActive(rewardTween);

    rewardLabel.Hide(POP_SCALE, POP_TIME, 0, true);
    multiplierObject.Hide(MULTIPLIER_FADE_TIME, 0, true);
    if (gaugeMultiplier) gaugeMultiplier->HideGaugeMultiplier();
    SetInteractable(multiplyRewardButton, false);
    homeButtonScaleAnimation.Hide(POP_SCALE, POP_TIME, 0, true);
    nextLevelButtonScaleAnimation.Hide(POP_SCALE, POP_TIME, 0, true);
    // The exits stay shut until OnBaseRewardArrived opens them.
    SetExitsInteractable(false);
    coinsPanelScalable.Hide(POP_SCALE, POP_TIME, 0, true);

    const int levelNumber = LevelController::GetCurrentLevelNumber();
    levelText->SetText(std::to_string(levelNumber));
    GameAnalyticsEvents::LogGameCompleteEvent(levelNumber);

    backgroundFade.Show(BACKGROUND_FADE_IN);
    levelCompleteLabel.Show(POP_SCALE, POP_TIME);
    coinsPanelScalable.Show(POP_SCALE, POP_TIME);

    UpdateUserDataOnLevelComplete();
    GameDifficulty::UpdateLevelStatus(levelNumber, static_cast<int>(GameDifficulty::WIN_STATUS::WIN));
    // A negative level reward counts as 0. The steps still run then, but CreditFlyingCoins adds
    // nothing.
    currentReward = std::max(LevelController::CurrentReward(), 0);
    if (glowEffect) glowEffect->StartShine();

    // The reward is the player's from the win on: the flight only shows it arriving.
    flyingCoins = currentReward;
    // The callbacks keep this copy but read `showing` when they run. If the page is hidden in
    // between, a copy of 3 meets a 4 and the chain ends there.
    const int thisShowing = showing;
    ShowRewardLabel(static_cast<float>(currentReward), false, COUNT_UP_TIME, [this, thisShowing] {
        if (thisShowing != showing) return;
        DOPushScale(Ref<Component>(rewardLabel.Transform()), BUMP_SCALE, 1, BUMP_TIME, BUMP_TIME)
            ->SetOwner(this)
            ->OnComplete(this, [this, thisShowing] {
                if (thisShowing != showing) return;
                // The flight gets a Ref, not a bare `this`, and its callback tests that before
                // touching the page.
                FloatingCloud::SpawnCurrency(coinsHash, rewardAmountText->GetRectTransform(),
                                             coinsPanelUI->GetRectTransform(), FLYING_COINS, "",
                                             [self = Ref<UILevelComplete>(*this), thisShowing] {
                                                 if (!self || thisShowing != self->showing) return;
                                                 self->OnBaseRewardArrived();
                                             });
            });
    });
}

void UILevelComplete::CreditFlyingCoins() {
    // The field is emptied before the coins are added, so a landing and a hide that both call this
    // pay the amount once.
    if (const int amount = std::exchange(flyingCoins, 0); amount > 0)
        CurrenciesController::Add(CurrencyType::Coins, amount);
}

void UILevelComplete::OnBaseRewardArrived() {
    CreditFlyingCoins();
    multiplierObject.Show(MULTIPLIER_FADE_TIME);
    if (gaugeMultiplier) gaugeMultiplier->ShowGaugeMultiplier();
    SetInteractable(multiplyRewardButton, true);
    // Home and Next start to appear a second after the gauge is offered.
    homeButtonScaleAnimation.Show(BUTTON_POP_SCALE, BUTTON_POP_TIME, BUTTONS_DELAY);
    nextLevelButtonScaleAnimation.Show(BUTTON_POP_SCALE, BUTTON_POP_TIME, BUTTONS_DELAY);
    SetExitsInteractable(true);
}

void UILevelComplete::PlayHideAnimation() {
    if (!IsPageDisplayed()) return;
    // Whatever this showing still waits for (a gauge press, a video's answer, a coin flight) ends here,
    // and coins still on their way are paid at once.
    ++showing;
    CreditFlyingCoins();
    if (gaugeMultiplier) gaugeMultiplier->HideGaugeMultiplier();
    backgroundFade.Hide(BACKGROUND_FADE_OUT);
    coinsPanelScalable.Hide(POP_SCALE, POP_TIME);
    if (glowEffect) glowEffect->StopShine();
    Tween::DelayedCall(this, HIDE_TIME, [this] {
        DisableCanvas();
        UIController::OnPageClosed(*this);
    });
}

// Counts the label up from +0, or with `immediately` writes the final amount and calls back before
// returning. The running count-up is killed first, so two tweens never write the same text.
// Decimals are cut: a value of 12.5 reads +12. An empty callback is allowed.
void UILevelComplete::ShowRewardLabel(float rewardAmounts, bool immediately, float duration,
                                      SimpleCallback onComplted) {
    rewardLabel.Show(POP_SCALE, POP_TIME, 0, immediately);
    KillActive(rewardTween);
    if (immediately) {
        rewardAmountText->SetText(fmt::format("+{}", static_cast<int>(rewardAmounts)));
        if (onComplted) onComplted();
        return;
    }
    rewardAmountText->SetText("+0");
    rewardTween = Tween::DoFloat(0, rewardAmounts, duration, [this](float value) {
                      rewardAmountText->SetText(fmt::format("+{}", static_cast<int>(value)));
                  })->SetOwner(this);
    if (onComplted) rewardTween->OnComplete(this, std::move(onComplted));
}

void UILevelComplete::MultiplyRewardButton(int rewardMultiply) {
    // One showing asks for one video: the gauge may ask again after every press.
    if (multiplierRequested || isLeaving || !IsPageDisplayed()) return;
    // Stays set after the video has answered; PlayShowAnimation clears it for the next showing.
    multiplierRequested = true;
    GameAnalyticsEvents::LogGaugeMultiplierClicked(rewardMultiply);
    PlayButtonSound();
    SetExitsInteractable(false);
    SetInteractable(multiplyRewardButton, false);
    const int thisShowing = showing;
    AdsManager::ShowRewardBasedVideo(
        [self = Ref<UILevelComplete>(*this), thisShowing, rewardMultiply](bool watched) {
            if (self && thisShowing == self->showing) self->OnVideoAnswered(rewardMultiply, watched);
        },
        true);
}

void UILevelComplete::OnVideoAnswered(int rewardMultiply, bool watched) {
    if (isLeaving) return;
    if (!watched) {
        // A direct call works although the exit buttons are shut, since NextLevelButton tests
        // isLeaving and not the button.
        NextLevelButton();
        return;
    }
    multiplierObject.Hide(MULTIPLIER_FADE_TIME, 0, true);
    if (gaugeMultiplier) gaugeMultiplier->HideGaugeMultiplier();
    SetInteractable(multiplyRewardButton, false);
    // The base reward was credited before the gauge opened, so this is added to it: a reward of 50
    // with a factor of 3 pays 50 and then 150, 200 in all.
    const int bonus = currentReward * rewardMultiply;
    // Recorded before the count-up starts, so a hide during the count-up or the flight still pays
    // it.
    flyingCoins = bonus;
    const int thisShowing = showing;
    ShowRewardLabel(static_cast<float>(bonus), false, COUNT_UP_TIME, [this, thisShowing] {
        if (thisShowing != showing) return;
        FloatingCloud::SpawnCurrency(coinsHash, rewardAmountText->GetRectTransform(),
                                     coinsPanelUI->GetRectTransform(), FLYING_COINS, "",
                                     [self = Ref<UILevelComplete>(*this), thisShowing] {
                                         if (!self || thisShowing != self->showing) return;
                                         self->CreditFlyingCoins();
                                         self->SetExitsInteractable(true);
                                     });
    });
}

void UILevelComplete::NextLevelButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    const LevelController* levels = LevelController::Instance();
    // With 50 levels in the database, a reached index of 50 or more leads home instead of to a
    // next level, unless levels are infinite.
    if (!GameController::Data().InfiniteLevels() && levels &&
        LevelController::MaxReachedLevelIndex() >= levels->database.AmountOfLevels()) {
        LevelController::ClampMaxReachedLevel();
        // isLeaving must still be false here, or HomeButton would return at once. It sets the flag
        // and plays the sound itself.
        HomeButton();
        return;
    }
    isLeaving = true;
    PlayButtonSound();
    UIController::HidePage<UILevelComplete>([] { GameController::LoadNextLevel(); });
}

void UILevelComplete::HomeButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    // Set before the page is hidden, so a second press returns early and one exit gives back one
    // life.
    isLeaving = true;
    PlayButtonSound();
    UIController::HidePage<UILevelComplete>([] { GameController::ReturnToMenu(); });
    // The life taken when the level started from the menu comes back.
    Corvane::LivesManager::AddLife();
}

void UILevelComplete::SetExitsInteractable(bool interactable) {
    SetInteractable(homeButton, interactable);
    SetInteractable(nextLevelButton, interactable);
}

} // namespace Pellio
