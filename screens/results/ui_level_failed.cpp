/*
 * Runs the page of a lost level, where the player can revive through a rewarded video, replay for
 * a life or go to the menu. The show pops the parts in after a short delay and then keeps the
 * revive button pulsing. Once an exit is chosen, isLeaving makes the button handlers return early.
 * The showing number ties a video's answer to the showing that asked for it, so an answer that
 * comes after a hide is dropped.
 */
#include "screens/results/ui_level_failed.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/difficulty/game_difficulty.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/analytics/game_analytics_events.h"
#include "screens/game/ui_game.h"

namespace Pellio {

using Corvane::LivesManager;

namespace {

constexpr float POP_SCALE = 1.1f;
constexpr float BUTTON_POP_SCALE = 1.05f;
constexpr float POP_TIME = 0.5f;
constexpr float BACKGROUND_FADE_IN = 0.3f;
constexpr float BACKGROUND_FADE_OUT = 0.4f;
constexpr float SHOW_DELAY = 0.24f;
constexpr float REVIVE_DELAY = 0.25f;
// Counted, like REVIVE_DELAY, from the end of SHOW_DELAY: revive starts at 0.24 + 0.25 = 0.49 s,
// menu and replay at 0.99 s.
constexpr float OTHER_BUTTONS_DELAY = 0.75f;
constexpr float PULSE_SCALE = 1.05f;
constexpr float PULSE_PERIOD = 0.9f;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

} // namespace

void UILevelFailed::Init() {
    menuButton->onClick.Add(this, &UILevelFailed::MenuButton);
    replayButton->onClick.Add(this, &UILevelFailed::ReplayButton);
    reviveButton->onClick.Add(this, &UILevelFailed::ReviveButton);
    NotchSaveArea::RegisterRectTransform(safeAreaRectTransform);
    if (livesIndicator) LivesManager::AddIndicator(*livesIndicator);
}

void UILevelFailed::PlayShowAnimation() {
    ++showing;
    isLeaving = false;
    // A revive press may have left the buttons shut when the page was last hidden.
    SetButtonsInteractable(true);
    levelFailed.Hide(POP_SCALE, POP_TIME, 0, true);
    menuButtonScalable.Hide(POP_SCALE, POP_TIME, 0, true);
    replayButtonScalable.Hide(POP_SCALE, POP_TIME, 0, true);
    reviveButtonScalable.Hide(POP_SCALE, POP_TIME, 0, true);

    const int levelNumber = LevelController::GetCurrentLevelNumber() + 1;
    levelText->SetText(std::to_string(levelNumber));
    GameAnalyticsEvents::LogGameReplayedEvent(levelNumber);

    backgroundFade.Show(BACKGROUND_FADE_IN);
    if (shineEffect) shineEffect->StartShine();
    GameDifficulty::UpdateLevelStatus(levelNumber, static_cast<int>(GameDifficulty::WIN_STATUS::LOSE));

    KillActive(showDelayCase);
    showDelayCase = Tween::DelayedCall(this, SHOW_DELAY, [this] {
        levelFailed.Show(POP_SCALE, POP_TIME);
        menuButtonScalable.Show(BUTTON_POP_SCALE, POP_TIME, OTHER_BUTTONS_DELAY);
        replayButtonScalable.Show(BUTTON_POP_SCALE, POP_TIME, OTHER_BUTTONS_DELAY);
        reviveButtonScalable.Show(BUTTON_POP_SCALE, POP_TIME, REVIVE_DELAY, false, [this] { Pulse(); });
        UIController::OnPageOpened(*this);
    });
}

// Keeps itself going: each finished run calls this again, and the chain ends when the page is no
// longer displayed. The old tween is killed first, so two never scale the button together.
void UILevelFailed::Pulse() {
    KillActive(continuePingPongCase);
    if (!IsPageDisplayed()) return;
    continuePingPongCase = DOPingPongScale(Ref<Component>(reviveButton), 1, PULSE_SCALE, PULSE_PERIOD,
                                           Ease::Type::QuadIn, Ease::Type::QuadOut, 0, true)
                               ->SetOwner(this)
                               ->OnComplete(this, [this] { Pulse(); });
}

void UILevelFailed::PlayHideAnimation() {
    ++showing;
    // Without this, a hide within the first 0.24 s would be followed by the buttons popping in and
    // the page being reported as opened.
    KillActive(showDelayCase);
    backgroundFade.Hide(BACKGROUND_FADE_OUT, 0, true);
    if (shineEffect) shineEffect->StopShine();
    KillActive(continuePingPongCase);
    UIController::OnPageClosed(*this);
}

void UILevelFailed::ReviveButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    GameAnalyticsEvents::LogReviveButtonClicked();
    PlayButtonSound();
    // The buttons stay shut until the video answers, so a second press cannot ask twice.
    SetButtonsInteractable(false);
    const int thisShowing = showing;
    AdsManager::ShowRewardBasedVideo(
        [self = Ref<UILevelFailed>(*this), thisShowing](bool watched) {
            if (self && thisShowing == self->showing) self->ReviveCallback(watched);
        },
        true);
}

void UILevelFailed::ReviveCallback(bool watchedRV) {
    if (isLeaving || !IsPageDisplayed()) return;
    if (!watchedRV) {
        // No reward leaves the page as it was, and the player may ask for a video again.
        SetButtonsInteractable(true);
        return;
    }
    isLeaving = true;
    GameController::Revive();
    UIController::HidePage<UILevelFailed>();
    UIController::ShowPage<UIGame>();
}

void UILevelFailed::ReplayButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    PlayButtonSound();
    if (LivesManager::Lives() < 1) {
        if (addLivesPanel) addLivesPanel->Show(nullptr);
        // isLeaving is still false here, so the page stays usable and Replay can be pressed again
        // once there is a life.
        return;
    }
    // Set before the life is taken, so a second press cannot take another.
    isLeaving = true;
    LivesManager::RemoveLife();
    UIController::HidePage<UILevelFailed>();
    GameController::ReplayLevel();
}

// Takes no life, unlike Replay. The return to the menu is handed to HidePage as its callback.
void UILevelFailed::MenuButton() {
    if (isLeaving || !IsPageDisplayed()) return;
    isLeaving = true;
    PlayButtonSound();
    UIController::HidePage<UILevelFailed>([] { GameController::ReturnToMenu(); });
}

void UILevelFailed::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {menuButton, replayButton, reviveButton})
        if (button) button->interactable = interactable;
}

} // namespace Pellio
