#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "screens/lives/lives_widgets.h"
#include "screens/menu/ui_no_ads_popup.h"
#include "screens/missions/challenge_ui.h"
#include "screens/profile/ui_profile_change.h"

namespace Corvane {

/// The home page, shown while no level is played: the play button with the next level's number, the
/// player's coins and a pulsing tap-to-play hint.
///
/// Invariant: one press starts at most one game, and tap-to-play starts none while the board is empty.
class UIMainMenu final : public UIPage {
public:
    Ref<RectTransform> safeZoneTransform;
    UIScaleAnimation coinsLabelScalable;
    Ref<CurrencyUIPanelSimple> coinsPanel;
    Ref<RectTransform> tapToPlayRect;
    Ref<Button> tapToPlayButton;
    Ref<Button> playButton;
    Ref<Text> playButtonText;
    Ref<Button> skinsButton;

    /// Opens when a level is asked for with no life left.
    Ref<AddLivesPanel> livesPanel;
    Ref<Button> iapStoreButton;

    /// Shown while ads may interrupt; it opens the popup that sells their removal.
    Ref<Button> noAdsButton;
    Ref<UINoAdsPopUp> noAdsPopUp;

    /// The season's mission bar opens the list of its missions.
    Ref<Button> missionsButton;
    Ref<Pellio::ChallengeUI> challengeUI;

    /// The player's avatar on the profile button, which opens the profile popup.
    Ref<Button> profileButton;
    Ref<Image> userProfileImage;
    Ref<Pellio::UIProfileChange> profileChangePopup;

    const UINoAdsPopUp* NoAdsPopUp() const { return noAdsPopUp.Get(); }
    const Pellio::UIProfileChange* ProfileChangePopup() const { return profileChangePopup.Get(); }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void PlayButton();
    void TapToPlayButton();

    /// Opens the skin store in place of this page, which comes back when the store closes.
    void SkinsButton();

    /// A level from the menu costs a life, taken shortly after it starts. With none left the add-lives
    /// panel opens, and the level starts once a video has earned one.
    void OnPlayTriggered(int levelId);
    void ShowAddLivesPanel();
    void NoAdButton();
    /// Leaves the menu for the store page, and comes back when it closes.
    void IAPStoreButton();
    void ShowAdButton();
    void ProfileButton();
    /// Shows the avatar of the live profile.
    void UpdateUserProfileImage();
    /// A level tapped on the map, which has already remembered it as the last accessed one.
    void OnLevelOnMapSelected(int levelId);

    /// Asks the popup manager for a daily popup `timeDelay` and half a second from now. The menu asks on
    /// its first show of a launch; the foreground handler asks on each return to the game.
    void ShowDailyPopups(float timeDelay);
    /// True until the first daily popup check of this launch.
    static bool CanShowPopupOnAppInit();

    void ShowTapToPlay(bool immediately);
    void HideTapToPlayButton(bool immediately);

private:
    void StartPulse();
    void OnSkinsStoreClosed(UIPage& page);

    TweenHandle tapToPlayPingPong;
    TweenHandle tapToPlayScale;
    bool isStarting = false;
    ListenerId storeClosedListener;
};

} // namespace Corvane
