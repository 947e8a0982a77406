/*
 * Runs two result pages, a win that pays coins and a loss that offers replay or revive. The win is
 * a chain: the amount counts up, coins fly to the counter, the reward is added when they land, and
 * only then do the buttons come alive; the video's larger reward goes through the same steps.
 * Callbacks from counts, clouds and videos can arrive late, so each page raises `showing` on every
 * show and hide, and a callback that remembers an older number gives up.
 */
#include "screens/templates/ui_complete.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/language/language_utils.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/utilities/name_hash.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "screens/game/ui_game.h"
#include "screens/lives/lives_manager.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr float POP_SCALE = 1.1f;
constexpr float REPLAY_POP_SCALE = 1.05f;
constexpr float POP_TIME = 0.5f;
constexpr float BACKGROUND_FADE = 0.3f;
constexpr float COUNT_TIME = 0.3f;
constexpr float PUSH_TIME = 0.2f;
constexpr float BUTTON_FADE = 0.4f;
constexpr float NO_THANKS_DELAY = 0.5f;
constexpr float HIDE_TIME = 0.25f;
constexpr float GAME_OVER_SHOW_DELAY = 0.24f;
constexpr float GAME_OVER_HIDE_TIME = 0.3f;
constexpr float PULSE_SCALE = 1.05f;
constexpr float PULSE_PERIOD = 0.9f;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

} // namespace

void UIComplete::WhenCreated() {
    UIPage::WhenCreated();
    NO_THANKS_TEXT = Pellio::LanguageUtils::GetLocaleString("No_Thanks");
    CONTINUE_TEXT = Pellio::LanguageUtils::GetLocaleString("Continue");
}

void UIComplete::Init() {
    coinsHash = NameHash("Coins");
    multiplyRewardButton->onClick.Add(this, &UIComplete::MultiplyRewardButton);
    noThanksButton->onClick.Add(this, &UIComplete::NoThanksButton);
    coinsPanelUI->Init();
    if (rewardIconImage)
        rewardIconImage->sprite = CurrenciesController::GetCurrency(CurrencyType::Coins).icon;
    NotchSaveArea::RegisterRectTransform(safeZone);
}

void UIComplete::SetButtonsInteractable(bool interactable) {
    multiplyRewardButton->interactable = interactable;
    noThanksButton->interactable = interactable;
}

void UIComplete::CountUp(int to, SimpleCallback onComplete) {
    // Only one count may write the label at a time. The cast below drops the fraction, so on the
    // way to 7 a value of 3.9 reads +3.
    KillActive(countTween);
    rewardAmountText->SetText("+0");
    countTween = Tween::DoFloat(0, float(to), COUNT_TIME, [this](float value) {
                     rewardAmountText->SetText(fmt::format("+{}", int(value)));
                 })->SetOwner(this);
    countTween->OnComplete(this, std::move(onComplete));
}

void UIComplete::PlayShowAnimation() {
    ++showing;
    multiplied = false;
    rewardLabel.Hide(POP_SCALE, POP_TIME, 0, true);
    multiplyRewardButtonFade.Hide(BUTTON_FADE, 0, true);
    noThanksButtonFade.Hide(BUTTON_FADE, 0, true);
    coinsPanelScalable.Hide(POP_SCALE, POP_TIME, 0, true);
    SetButtonsInteractable(false);
    noThanksText->SetText(NO_THANKS_TEXT);

    backgroundFade.Show(BACKGROUND_FADE);
    levelCompleteLabel.Show(POP_SCALE, POP_TIME);
    coinsPanelScalable.Show(POP_SCALE, POP_TIME);
    rewardLabel.Show(POP_SCALE, POP_TIME);
    // A negative reward becomes 0, so the payment below cannot take coins away; the chain still
    // runs and brings up the buttons.
    currentReward = std::max(Stavoro::LevelController::CurrentReward(), 0);

    // A first showing carries 1 here; hiding raises the counter to 2, so a step still pending from
    // it no longer matches and stops.
    const int thisShowing = showing;
    CountUp(currentReward, [this, thisShowing] {
        if (thisShowing != showing) return;
        DOPushScale(Ref<Component>(rewardLabel.Transform()), POP_SCALE, 1, PUSH_TIME, PUSH_TIME)
            ->SetOwner(this);
        FloatingCloud::SpawnCurrency(
            coinsHash, rewardAmountText->GetRectTransform(), coinsPanelUI->GetRectTransform(), FLYING_COINS,
            "", [self = Ref<UIComplete>(*this), thisShowing] {
                if (!self || thisShowing != self->showing) return;
                CurrenciesController::Add(CurrencyType::Coins, self->currentReward);
                self->multiplyRewardButtonFade.Show(BUTTON_FADE);
                self->multiplyRewardButton->interactable = true;
                self->noThanksAppearTween =
                    Tween::DelayedCall(self.Get(), NO_THANKS_DELAY, [self, thisShowing] {
                        if (!self || thisShowing != self->showing) return;
                        self->noThanksButtonFade.Show(BUTTON_FADE);
                        self->noThanksButton->interactable = true;
                    });
            });
    });
    UIController::OnPageOpened(*this);
}

void UIComplete::MultiplyRewardButton() {
    // `multiplied` closes this way for the rest of the showing once a video has been watched, and
    // the interactable check drops a second press while the first video is still running.
    if (multiplied || !multiplyRewardButton->interactable || !IsPageDisplayed()) return;
    PlayButtonSound();
    // Without this, a press within the half second before the second button appears would let the
    // delayed call switch that button back on while the video is up.
    KillActive(noThanksAppearTween);
    SetButtonsInteractable(false);
    const int thisShowing = showing;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self = Ref<UIComplete>(*this), thisShowing](bool watched) {
            if (self && thisShowing == self->showing) self->OnVideoAnswered(watched);
        },
        true);
}

void UIComplete::OnVideoAnswered(bool watched) {
    // An unwatched video ends the page as if the other button had been pressed; the base reward
    // was paid before either button worked.
    if (!watched) {
        NoThanksButton();
        return;
    }
    multiplied = true;
    multiplyRewardButtonFade.Hide(BUTTON_FADE, 0, true);
    noThanksButtonFade.Hide(BUTTON_FADE, 0, true);
    // A reward of 50 gives 150, which counts up again from 0 and is added when the second cloud
    // lands, apart from the 50 paid earlier. The remaining button then shows the continue text and
    // is the way off the page.
    const int tripled = currentReward * REWARD_MULTIPLIER;
    const int thisShowing = showing;
    CountUp(tripled, [this, thisShowing, tripled] {
        if (thisShowing != showing) return;
        FloatingCloud::SpawnCurrency(coinsHash, rewardAmountText->GetRectTransform(),
                                     coinsPanelUI->GetRectTransform(), FLYING_COINS, "",
                                     [self = Ref<UIComplete>(*this), thisShowing, tripled] {
                                         if (!self || thisShowing != self->showing) return;
                                         CurrenciesController::Add(CurrencyType::Coins, tripled);
                                         self->noThanksText->SetText(self->CONTINUE_TEXT);
                                         self->noThanksButtonFade.Show(BUTTON_FADE);
                                         self->noThanksButton->interactable = true;
                                     });
    });
    LivesManager::AddLife();
}

void UIComplete::NoThanksButton() {
    if (!IsPageDisplayed()) return;
    PlayButtonSound();
    SetButtonsInteractable(false);
    UIController::HidePage<UIComplete>();
    GameController::LoadNextLevel();
    LivesManager::AddLife();
}

void UIComplete::HomeButton() {
    PlayButtonSound();
}

void UIComplete::PlayHideAnimation() {
    // Raising the counter cuts off a cloud or a video still pending, which killing the two tweens
    // does not reach. The page reports itself closed only after the 0.25 seconds of the fade.
    ++showing;
    KillActive(noThanksAppearTween);
    KillActive(countTween);
    backgroundFade.Hide(HIDE_TIME);
    coinsPanelScalable.Hide(POP_SCALE, HIDE_TIME);
    Tween::DelayedCall(this, HIDE_TIME, [this] { UIController::OnPageClosed(*this); });
}

void UIGameOver::Init() {
    replayButton->onClick.Add(this, &UIGameOver::ReplayButton);
    reviveButton->onClick.Add(this, &UIGameOver::ReviveButton);
}

void UIGameOver::PlayShowAnimation() {
    ++showing;
    isLeaving = false;
    levelFailedScalable.Hide(POP_SCALE, POP_TIME, 0, true);
    heartScalable.Hide(POP_SCALE, POP_TIME, 0, true);
    replayButtonScalable.Hide(REPLAY_POP_SCALE, POP_TIME, 0, true);
    backgroundFade.Show(BACKGROUND_FADE);
    // One handle serves the delays of both showing and hiding, so starting either cancels the
    // other: a hide 0.1 seconds after a show stops the labels from popping in. The page reports
    // itself opened only when this delay of 0.24 seconds ends.
    KillActive(delayCase);
    delayCase = Tween::DelayedCall(this, GAME_OVER_SHOW_DELAY, [this] {
        levelFailedScalable.Show(POP_SCALE, POP_TIME);
        heartScalable.Show(POP_SCALE, POP_TIME);
        replayButtonScalable.Show(REPLAY_POP_SCALE, POP_TIME);
        Pulse();
        UIController::OnPageOpened(*this);
    });
}

void UIGameOver::Pulse() {
    // Each run starts the next from its own completion, so the button pulses until the handle is
    // killed. Killing first keeps a single pulse going.
    KillActive(replayPingPongCase);
    replayPingPongCase = DOPingPongScale(Ref<Component>(replayButton), 1, PULSE_SCALE, PULSE_PERIOD,
                                         Ease::Type::QuadIn, Ease::Type::QuadOut, 0, true)
                             ->SetOwner(this)
                             ->OnComplete(this, [this] { Pulse(); });
}

void UIGameOver::PlayHideAnimation() {
    ++showing;
    KillActive(delayCase);
    backgroundFade.Hide(GAME_OVER_HIDE_TIME);
    delayCase = Tween::DelayedCall(this, GAME_OVER_HIDE_TIME, [this] {
        // The pulse goes on through the fade and has to be stopped here, as it would otherwise
        // keep restarting itself.
        KillActive(replayPingPongCase);
        UIController::OnPageClosed(*this);
    });
}

void UIGameOver::ReplayButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    // Set before anything else happens, so a second press does nothing and a video answered later
    // revives nobody.
    isLeaving = true;
    PlayButtonSound();
    UIController::HidePage<UIGameOver>();
    if (LivesManager::IsMaxLives()) LivesManager::RemoveLife();
    GameController::ReplayLevel();
}

void UIGameOver::ReviveButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    PlayButtonSound();
    const int thisShowing = showing;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self = Ref<UIGameOver>(*this), thisShowing](bool watched) {
            // Only a watched video decides to leave, so one broken off keeps the page up with both
            // buttons working. The other checks drop an answer that comes after the page was
            // hidden, shown again or left by replay.
            if (!watched || !self || thisShowing != self->showing || self->isLeaving) return;
            self->isLeaving = true;
            GameController::Revive();
            UIController::HidePage<UIGameOver>();
            UIController::ShowPage<UIGame>();
        },
        true);
}

} // namespace Corvane
