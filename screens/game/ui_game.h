#pragma once

#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"

namespace Corvane::Stavoro {
class PUUIController;
}

namespace Corvane {

/// A small confirmation over the in-game page: leave the level, or play it again. It is a plain object
/// switched on and off, not a popup window, and it tells its page what the player chose.
class UILevelQuitPopUp final : public Component {
public:
    Ref<Button> closeSmallButton;
    Ref<Button> closeBigButton;
    Ref<Button> confirmButton;

    Event<> OnCancelExitEvent;
    Event<> OnConfirmExitEvent;

    void WhenCreated() override;

    void Show();
    void Hide();
    bool IsShown() const;

    void ExitPopCloseButton();
    void ExitPopUpConfirmExitButton();
};

/// The page shown while a level is played: the level's number, and buttons to restart it or to go back to
/// the menu, each behind a confirmation.
class UIGame final : public UIPage {
public:
    Ref<RectTransform> safeZoneTransform;
    Ref<Stavoro::PUUIController> powerUpsUIController;
    Ref<Button> replayButton;
    Ref<Button> mainMenuButton;
    Ref<UILevelQuitPopUp> restartLevelPopUp;
    Ref<UILevelQuitPopUp> exitGamePopUp;
    Ref<Text> levelText;

    /// The developer's level switches; hidden in the game.
    Ref<GameObject> devOverlay;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// The bar through which the power-ups reach their buttons.
    Stavoro::PUUIController* PowerUpsUIController() const { return powerUpsUIController.Get(); }

    void UpdateLevelNumber();

    void OnMainMenuButtonClicked();
    void OnReplayButtonClicked();
    void ExitGamePopUpConfirmed();
    void ExitGamePopUpClose();
    void RestartLevelPopUpConfirmed();
    void RestartLevelPopUpClose();

    void ReloadDev();
    void HideDev();
    void OnLevelInputUpdatedDev(const std::string& newLevel);
    void PrevLevelDev();
    void NextLevelDev();

private:
    UIScaleAnimation levelTextScaleAnimation;
};

/// A level label of its own that follows the level counter ("LEVEL 3"). At most one exists.
class UILevelNumberText final : public Component {
public:
    static constexpr char LEVEL_LABEL[] = "LEVEL {0}";

    UIScaleAnimation uIScalableObject;

    static UIScaleAnimation* UIScalableObject();
    static bool IsDisplayed();
    static void Show(bool immediately);
    static void Hide(bool immediately);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void UpdateLevelNumber();

private:
    Ref<Text> levelNumberText;
};

} // namespace Corvane
