#include "screens/menu/ui_main_menu.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/language_utils.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "live/profile/profile_images.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/popups/pop_up_manager.h"
#include "monetisation/services/app_foreground_transitions.h"
#include "screens/map/map_behavior.h"
#include "screens/settings/ui_settings.h"
#include "screens/skinstore/ui_skin_store.h"
#include "screens/store/ui_store.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr float COINS_SCALE = 1.1f;
constexpr float COINS_TIME = 0.5f;
constexpr float HINT_PUSH_SCALE = 1.2f;
constexpr float HINT_PUSH_TIME = 0.35f;
constexpr float HINT_SETTLE_TIME = 0.2f;
constexpr float HINT_HIDE_TIME = 0.3f;
constexpr float HINT_PULSE_SCALE = 1.05f;
constexpr float HINT_PULSE_PERIOD = 0.9f;

/// Added to the popup manager's own half second, so that the menu's first popup comes a second after it
/// shows.
constexpr float DAILY_POPUPS_DELAY = 0.5f;

/// The side buttons come in just after the page, so that their slide is seen.
constexpr float SIDE_BUTTONS_DELAY = 0.12f;

/// After the level has begun, so that a start that fails to happen costs nothing.
constexpr float LIFE_TAKEN_AFTER = 2;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

/// Whether a level stands on the board with someone to tap, so that play can begin without a load.
bool IsBoardReady() {
    return LevelController::IsStageLoaded() && !LevelController::HighlightedElements().empty();
}

} // namespace

void UIMainMenu::Init() {
    coinsPanel->Init();
    for (UIMainMenuButton* side : {&iapStoreButton, &noAdsButton, &skinsButton, &profileButton})
        side->Init(SIDE_BUTTONS_HIDDEN_X);
    challengeSliderButton.Init();

    if (iapStoreButton.Button()) iapStoreButton.Button()->onClick.Add(this, &UIMainMenu::IAPStoreButton);
    if (noAdsButton.Button()) noAdsButton.Button()->onClick.Add(this, &UIMainMenu::NoAdButton);
    if (skinsButton.Button()) skinsButton.Button()->onClick.Add(this, &UIMainMenu::SkinsButton);
    if (profileButton.Button() && profileChangePopup)
        profileButton.Button()->onClick.Add(this, &UIMainMenu::ProfileButton);
    if (challengeSliderButton.Button() && challengeUI)
        challengeSliderButton.Button()->onClick.Add(this, &UIMainMenu::ChallengeButton);
    playButton->onClick.Add(this, &UIMainMenu::PlayButton);
    if (tapToPlayButton) tapToPlayButton->onClick.Add(this, &UIMainMenu::TapToPlayButton);
    NotchSaveArea::RegisterRectTransform(safeZoneTransform);
    Pellio::AdsManager::ForcedAdDisabled().Add(this, &UIMainMenu::ForceAdPurchased);
}

void UIMainMenu::PlayShowAnimation() {
    isStarting = false;
    playButtonText->SetText(fmt::format("{} {}", Pellio::LanguageUtils::GetLocaleString("LEVEL"),
                                        LevelController::MaxReachedLevelIndex() + 1));
    TutorialCanvasController::SetParent(GetTransform());

    // A show that follows another within the delay starts the delay again: the buttons come in once.
    KillActive(showHideStoreAdButtonDelayTweenCase);
    HideAdButton(true);
    for (UIMainMenuButton* side : {&iapStoreButton, &skinsButton, &profileButton}) side->Hide(true);
    challengeSliderButton.Hide(true);
    ShowTapToPlay(false);
    coinsLabelScalable.Show(COINS_SCALE, COINS_TIME, 0, true);
    showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(this, SIDE_BUTTONS_DELAY, [this] {
        ShowAdButton(false);
        iapStoreButton.Show(false);
        skinsButton.Show(false);
        challengeSliderButton.Show(false);
        UpdateUserProfileImage();
        profileButton.Show(false);
    });

    if (CanShowPopupOnAppInit()) ShowDailyPopups(DAILY_POPUPS_DELAY);
    Pellio::MapLevelAbstractBehavior::OnLevelClicked().Remove(this);
    Pellio::MapLevelAbstractBehavior::OnLevelClicked().Add(this, &UIMainMenu::OnLevelOnMapSelected);
    Pellio::MapBehavior::EnableScroll();
    UIController::OnPageOpened(*this);
}

bool UIMainMenu::CanShowPopupOnAppInit() {
    return Pellio::AppForegroundTransitions::Instance().CanShowPopupOnAppInit();
}

void UIMainMenu::ShowDailyPopups(float timeDelay) {
    Pellio::AppForegroundTransitions::Instance().SetCanShowPopupOnAppInit(false);
    if (Pellio::PopUpManager* manager = Pellio::PopUpManager::Instance())
        manager->CheckAndShowPopup(timeDelay);
}

void UIMainMenu::PlayHideAnimation() {
    KillActive(showHideStoreAdButtonDelayTweenCase);
    coinsLabelScalable.Hide(COINS_SCALE, COINS_TIME, 0, true);
    HideAdButton(false);
    HideTapToPlayButton(false);
    for (UIMainMenuButton* side : {&iapStoreButton, &skinsButton, &profileButton}) side->Hide(false);
    challengeSliderButton.Hide(true);
    Pellio::MapLevelAbstractBehavior::OnLevelClicked().Remove(this);
    UIController::OnPageClosed(*this);
}

void UIMainMenu::ShowAdButton(bool immediately) {
    if (!noAdsButton.rect) return;
    if (Pellio::AdsManager::IsForcedAdEnabled()) {
        noAdsButton.rect->Object().SetActive(true);
        noAdsButton.Show(immediately);
    } else {
        ForceAdPurchased();
    }
}

void UIMainMenu::HideAdButton(bool immediately) {
    noAdsButton.Hide(immediately);
}

void UIMainMenu::ForceAdPurchased() {
    noAdsButton.Hide(true);
    // Off as well as away, so that a slide still under way cannot bring it back into view.
    if (noAdsButton.rect) noAdsButton.rect->Object().SetActive(false);
}

void UIMainMenu::ChallengeButton() {
    PlayButtonSound();
    challengeUI->ShowPanel();
}

void UIMainMenu::ProfileButton() {
    PlayButtonSound();
    profileChangePopup->Show();
}

void UIMainMenu::UpdateUserProfileImage() {
    if (!userProfileImage) return;
    // An id with no picture (a damaged record) leaves the frame empty rather than showing someone else.
    userProfileImage->sprite =
        Sprite::Find(Pellio::ProfileImages::PathOf(GameController::UserProfileData().ProfileId));
}

void UIMainMenu::OpenFromMenu(UIPage& page) {
    if (isStarting || page.IsPageDisplayed()) return;
    UIController::HidePage<UIMainMenu>();
    UIController::ShowPage(page);
    Pellio::MapBehavior::DisableScroll();
    UIController::PageClosed().Remove(leftPageClosedListener);
    leftPageClosedListener =
        UIController::PageClosed().Add(this, [this, left = &page](UIPage& closed, const std::type_info&) {
            if (&closed != left) return;
            UIController::PageClosed().Remove(leftPageClosedListener);
            UIController::ShowPage<UIMainMenu>();
        });
    PlayButtonSound();
}

void UIMainMenu::IAPStoreButton() {
    OpenFromMenu(UIController::GetPage<UIStore>());
}

void UIMainMenu::NoAdButton() {
    if (!IsPageDisplayed() || noAdsPopUp->IsOpened()) return;
    PlayButtonSound();
    noAdsPopUp->Show();
}

void UIMainMenu::PlayButton() {
    if (isStarting || !IsPageDisplayed()) return;
    PlayButtonSound();
    OnPlayTriggered(LevelController::MaxReachedLevelIndex());
}

void UIMainMenu::TapToPlayButton() {
    if (isStarting || !IsPageDisplayed() || UIController::IsDisplayed<UISettings>()) return;
    PlayButtonSound();
    // A level begun here is begun from the menu, whichever button began it: it is checked and paid for as
    // the play button's is.
    OnPlayTriggered(LevelController::MaxReachedLevelIndex(), true);
}

void UIMainMenu::SkinsButton() {
    OpenFromMenu(UIController::GetPage<SkinStore::UISkinStore>());
}

void UIMainMenu::OnLevelOnMapSelected(int levelId) {
    if (isStarting || !IsPageDisplayed()) return;
    PlayButtonSound();
    OnPlayTriggered(levelId);
}

void UIMainMenu::OnPlayTriggered(int levelId) {
    OnPlayTriggered(levelId, false);
}

void UIMainMenu::OnPlayTriggered(int levelId, bool onTheBoard) {
    if (isStarting) return;
    if (LivesManager::Lives() < 1) {
        if (!livesPanel) return;
        livesPanel->Show([self = Ref<UIMainMenu>(*this), levelId, onTheBoard](bool earned) {
            if (earned && self && self->IsPageDisplayed()) self->OnPlayTriggered(levelId, onTheBoard);
        });
        return;
    }
    isStarting = true;
    // Tap-to-play begins the level that stands on the board when there is one; else it loads it.
    if (onTheBoard && IsBoardReady())
        GameController::StartGame();
    else
        GameController::LoadLevel(levelId, nullptr);
    // No owner: the life is spent on the level that began, whatever page is up by then.
    Tween::DelayedCall(LIFE_TAKEN_AFTER, [] { LivesManager::RemoveLife(); });
}

void UIMainMenu::ShowAddLivesPanel() {
    if (livesPanel) livesPanel->Show(nullptr);
}

void UIMainMenu::ShowTapToPlay(bool immediately) {
    KillActive(tapToPlayPingPong);
    KillActive(tapToPlayScale);
    if (immediately) {
        tapToPlayRect->SetLocalScale(1);
        StartPulse();
        return;
    }
    tapToPlayRect->SetLocalScale(0);
    tapToPlayScale = DOPushScale(Ref<Component>(tapToPlayRect), HINT_PUSH_SCALE, 1, HINT_PUSH_TIME,
                                 HINT_SETTLE_TIME, Ease::Type::CubicOut, Ease::Type::CubicIn)
                         ->SetOwner(this)
                         ->OnComplete(this, [this] { StartPulse(); });
}

void UIMainMenu::StartPulse() {
    KillActive(tapToPlayPingPong);
    tapToPlayPingPong = DOPingPongScale(Ref<Component>(tapToPlayRect), 1, HINT_PULSE_SCALE, HINT_PULSE_PERIOD,
                                        Ease::Type::QuadIn, Ease::Type::QuadOut, 0, true)
                            ->SetOwner(this)
                            ->OnComplete(this, [this] { StartPulse(); });
}

void UIMainMenu::HideTapToPlayButton(bool immediately) {
    KillActive(tapToPlayPingPong);
    KillActive(tapToPlayScale);
    if (immediately) {
        tapToPlayRect->SetLocalScale(0);
        return;
    }
    tapToPlayScale =
        DOScale(Ref<Component>(tapToPlayRect), 0.0f, HINT_HIDE_TIME)->SetEasing(Ease::Type::CubicIn);
}

} // namespace Corvane
