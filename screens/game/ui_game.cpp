/*
 * Runs the in-game page: its level number, its two confirmations and the developer's level
 * switches. A confirmation only raises events; UIGame listens to them, checks that the level is
 * still being played, takes a life, hides itself and lets GameController return to the menu or
 * replay. Init must run before the page is shown or hidden, because it binds the animation and the
 * events. The separate level label is reached through static calls that share one instance and one
 * displayed flag kept in the launch state.
 */
#include "screens/game/ui_game.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "platform/core/launch.h"
#include "screens/lives/lives_manager.h"

#include <charconv>
#include <fmt/format.h>

namespace Corvane {
namespace {

// Shared by the page's own level text and the separate label, so that both scale alike.
constexpr float LEVEL_TEXT_SCALE = 1.05f;
constexpr float LEVEL_TEXT_DURATION = 0.5f;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

/// "LEVEL 3" in the player's language, for the display counter of the level being played.
std::string LevelLabel() {
    // The counter starts at zero, so a stored 2 reads as level 3.
    return fmt::format("{} {}", Pellio::LanguageUtils::GetLocaleString("LEVEL"),
                       LevelController::DisplayLevelNumber() + 1);
}

// The flag lives beside the instance, not in it, so that the static calls can be answered while no
// label exists.
struct LevelNumberTextState {
    Ref<UILevelNumberText> instance;
    bool isDisplayed = false;
};

LevelNumberTextState& NumberTextState() {
    return Launch::State<LevelNumberTextState>();
}

} // namespace

// Both close buttons share one handler: either of them is a cancel.
void UILevelQuitPopUp::WhenCreated() {
    closeSmallButton->onClick.Add(this, &UILevelQuitPopUp::ExitPopCloseButton);
    closeBigButton->onClick.Add(this, &UILevelQuitPopUp::ExitPopCloseButton);
    confirmButton->onClick.Add(this, &UILevelQuitPopUp::ExitPopUpConfirmExitButton);
}

void UILevelQuitPopUp::Show() {
    Object().SetActive(true);
    // It was off when the scene's texts were given the language's font.
    if (auto* fonts = Pellio::Language::PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&Object());
}

void UILevelQuitPopUp::Hide() {
    Object().SetActive(false);
}

// Reads the object's own switch instead of keeping a second flag that could fall out of step with
// it.
bool UILevelQuitPopUp::IsShown() const {
    return Object().ActiveSelf();
}

// The check drops a press that arrives after the popup has closed, so that one showing cannot
// report a cancel twice.
void UILevelQuitPopUp::ExitPopCloseButton() {
    if (!IsShown()) return;
    PlayButtonSound();
    OnCancelExitEvent.Raise();
    // UIGame's handler has already hidden the popup by now; this closes it even if nothing listens
    // to the event.
    Object().SetActive(false);
}

// Unlike a cancel, this leaves the closing to the listener: both of UIGame's confirm handlers hide
// the popup as their first step.
void UILevelQuitPopUp::ExitPopUpConfirmExitButton() {
    if (!IsShown()) return;
    PlayButtonSound();
    OnConfirmExitEvent.Raise();
}

void UIGame::Init() {
    // The animation is bound to the text here, so PlayShowAnimation and PlayHideAnimation depend
    // on Init having run.
    levelTextScaleAnimation = UIScaleAnimation(Ref<Component>(levelText));
    mainMenuButton->onClick.Add(this, &UIGame::OnMainMenuButtonClicked);
    replayButton->onClick.Add(this, &UIGame::OnReplayButtonClicked);
    if (devOverlay) devOverlay->SetActive(false);
    NotchSaveArea::RegisterRectTransform(safeZoneTransform);

    // The two popups are of one class and differ only in the handlers attached here, which decide
    // whether a confirmation restarts the level or leaves it.
    restartLevelPopUp->OnCancelExitEvent.Add(this, &UIGame::RestartLevelPopUpClose);
    restartLevelPopUp->OnConfirmExitEvent.Add(this, &UIGame::RestartLevelPopUpConfirmed);
    exitGamePopUp->OnCancelExitEvent.Add(this, &UIGame::ExitGamePopUpClose);
    exitGamePopUp->OnConfirmExitEvent.Add(this, &UIGame::ExitGamePopUpConfirmed);
    restartLevelPopUp->Hide();
    exitGamePopUp->Hide();
}

// The number is refreshed before the text is shown, so that the page never opens with the previous
// level's number.
void UIGame::PlayShowAnimation() {
    TutorialCanvasController::SetParent(GetTransform());
    UpdateLevelNumber();
    levelTextScaleAnimation.Show(LEVEL_TEXT_SCALE, LEVEL_TEXT_DURATION, 0, true);
    UIController::OnPageOpened(*this);
}

// The page is reported closed in the same call, without waiting for the level text to finish
// scaling away.
void UIGame::PlayHideAnimation() {
    levelTextScaleAnimation.Hide(LEVEL_TEXT_SCALE, LEVEL_TEXT_DURATION);
    restartLevelPopUp->Hide();
    // A confirmation or an offer still open would outlive the level it was about.
    exitGamePopUp->Hide();
    if (powerUpsUIController) powerUpsUIController->CloseLevelPanels();
    UIController::OnPageClosed(*this);
}

void UIGame::UpdateLevelNumber() {
    levelText->SetText(LevelLabel());
}

// Ignored unless the page is displayed and a level is active, so that a late press cannot open a
// confirmation about a level that has ended.
void UIGame::OnMainMenuButtonClicked() {
    if (!IsPageDisplayed() || !GameController::IsGameActive()) return;
    exitGamePopUp->Show();
    PlayButtonSound();
}

void UIGame::OnReplayButtonClicked() {
    if (!IsPageDisplayed() || !GameController::IsGameActive()) return;
    restartLevelPopUp->Show();
}

// The popup closes before the check, so it goes away even when the level ended beneath it. In that
// case the method stops there, and no life is taken for a level that is already over.
void UIGame::ExitGamePopUpConfirmed() {
    exitGamePopUp->Hide();
    if (!IsPageDisplayed() || !GameController::IsGameActive()) return;
    // Called without asking about infinite lives: the manager itself takes nothing while they
    // last.
    LivesManager::RemoveLife();
    UIController::HidePage<UIGame>();
    GameController::ReturnToMenu();
}

void UIGame::ExitGamePopUpClose() {
    PlayButtonSound();
    exitGamePopUp->Hide();
}

// Follows the same order as leaving: close, check, take the life, hide the page. Only the last
// step differs, as it replays the level.
void UIGame::RestartLevelPopUpConfirmed() {
    restartLevelPopUp->Hide();
    if (!IsPageDisplayed() || !GameController::IsGameActive()) return;
    LivesManager::RemoveLife();
    PlayButtonSound();
    UIController::HidePage<UIGame>();
    GameController::ReplayLevel();
}

void UIGame::RestartLevelPopUpClose() {
    PlayButtonSound();
    restartLevelPopUp->Hide();
}

void UIGame::ReloadDev() {
    GameController::RefreshLevelDev();
}

void UIGame::HideDev() {
    if (devOverlay) devOverlay->SetActive(false);
}

// Takes a level number as the player sees it and stores it counted from zero: "5" is saved as 4,
// and "0" is held at 0. The whole text must be a number, so an empty field or "12a" changes
// nothing.
void UIGame::OnLevelInputUpdatedDev(const std::string& newLevel) {
    int number = 0;
    const auto [end, error] = std::from_chars(newLevel.data(), newLevel.data() + newLevel.size(), number);
    if (error != std::errc() || end != newLevel.data() + newLevel.size()) return;
    GameController::Save().RealLevelNumber = std::max(number - 1, 0);
    GameController::Save().DisplayLevelNumber = std::max(number - 1, 0);
    ReloadDev();
}

// Steps from the displayed number and writes the result to both counters, so a difference between
// the real and the displayed level is lost. At the first level it stays at 0.
void UIGame::PrevLevelDev() {
    const int level = std::max(LevelController::DisplayLevelNumber() - 1, 0);
    GameController::Save().RealLevelNumber = level;
    GameController::Save().DisplayLevelNumber = level;
    ReloadDev();
}

void UIGame::NextLevelDev() {
    const int level = LevelController::DisplayLevelNumber() + 1;
    GameController::Save().RealLevelNumber = level;
    GameController::Save().DisplayLevelNumber = level;
    ReloadDev();
}

// Null while no label exists, so callers must check the result.
UIScaleAnimation* UILevelNumberText::UIScalableObject() {
    UILevelNumberText* instance = NumberTextState().instance;
    return instance ? &instance->uIScalableObject : nullptr;
}

bool UILevelNumberText::IsDisplayed() {
    return NumberTextState().isDisplayed;
}

// Does nothing when the label is already displayed or absent. Without a label the flag stays
// false, so a later call can still show one that has appeared since.
void UILevelNumberText::Show(bool immediately) {
    LevelNumberTextState& state = NumberTextState();
    if (state.isDisplayed || !state.instance) return;
    state.isDisplayed = true;
    // Hide switches the text off when its animation ends, so it must be switched on again before
    // scaling.
    state.instance->levelNumberText->SetEnabled(true);
    state.instance->uIScalableObject.Show(LEVEL_TEXT_SCALE, LEVEL_TEXT_DURATION, 0, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
    LevelNumberTextState& state = NumberTextState();
    if (!state.isDisplayed || !state.instance) return;
    // Cleared at once, while the text is still scaling away: IsDisplayed tells what was last asked
    // for, not what is still visible.
    state.isDisplayed = false;
    Ref<Text> text = state.instance->levelNumberText;
    // The text is turned off only when the animation completes. The callback holds a reference to
    // the text and tests it, because the label may be destroyed before then.
    state.instance->uIScalableObject.Hide(LEVEL_TEXT_SCALE, LEVEL_TEXT_DURATION, 0, immediately, [text] {
        if (text) text->SetEnabled(false);
    });
}

void UILevelNumberText::WhenCreated() {
    NumberTextState().instance = *this;
    levelNumberText = GetComponent<Text>();
    // Must follow the lookup of the text, which the animation takes as its target.
    uIScalableObject = UIScaleAnimation(Ref<Component>(levelNumberText));
}

// Level changes are not heard while the label is disabled, so the number is also refreshed on
// every enabling.
void UILevelNumberText::WhenEnabled() {
    GameController::OnLevelChangedEvent().Add(this, &UILevelNumberText::UpdateLevelNumber);
    UpdateLevelNumber();
}

void UILevelNumberText::WhenDisabled() {
    GameController::OnLevelChangedEvent().Remove(this);
}

void UILevelNumberText::WhenDestroyed() {
    // Clears the shared state only if it still points here, so that an old label cannot wipe out
    // one that has replaced it. The displayed flag is reset with it.
    if (NumberTextState().instance.Get() == this) NumberTextState() = {};
}

void UILevelNumberText::UpdateLevelNumber() {
    if (levelNumberText)
        levelNumberText->SetText(
            fmt::format(fmt::runtime(LEVEL_LABEL), LevelController::DisplayLevelNumber() + 1));
}

} // namespace Corvane
