#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "screens/lives/lives_widgets.h"
#include "screens/menu/ui_main_menu_button.h"
#include "screens/menu/ui_no_ads_popup.h"
#include "screens/missions/challenge_ui.h"
#include "screens/profile/ui_profile_change.h"

namespace Corvane {

/// The home page, shown while no level is played: the play button with the next level's number, the
/// player's coins, a pulsing tap-to-play hint, and the side buttons, which slide in from the screen's edge
/// a moment after the page shows.
///
/// Invariant: one press starts at most one game, and every level begun here, by the play button, a map
/// level or tap-to-play, costs a life or, with none left, opens the add-lives panel first.
class UIMainMenu final : public UIPage {
public:
    /// How far the side buttons stand from their column's edge while hidden: outside the screen.
    static constexpr float STORE_AD_RIGHT_OFFSET_X = 300;

    Ref<RectTransform> safeZoneTransform;
    UIScaleAnimation coinsLabelScalable;
    Ref<CurrencyUIPanelSimple> coinsPanel;
    Ref<RectTransform> tapToPlayRect;
    Ref<Button> tapToPlayButton;
    Ref<Button> playButton;
    Ref<Text> playButtonText;
    UIMainMenuButton skinsButton;

    /// Opens when a level is asked for with no life left.
    Ref<AddLivesPanel> livesPanel;
    UIMainMenuButton iapStoreButton;

    /// Shown while ads may interrupt; it opens the popup that sells their removal.
    UIMainMenuButton noAdsButton;
    Ref<UINoAdsPopUp> noAdsPopUp;

    /// The season's mission bar, which zooms in with the side buttons, opens the list of its missions.
    ZoomUIMainMenuButton challengeSliderButton;
    Ref<Pellio::ChallengeUI> challengeUI;

    /// The player's avatar on the profile button, which opens the profile popup.
    UIMainMenuButton profileButton;
    Ref<Image> userProfileImage;
    Ref<Pellio::UIProfileChange> profileChangePopup;

    const UINoAdsPopUp* NoAdsPopUp() const { return noAdsPopUp.Get(); }
    const Pellio::UIProfileChange* ProfileChangePopup() const { return profileChangePopup.Get(); }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void PlayButton();
    void TapToPlayButton();

    /// Leaves the menu for `page`, which brings the menu back when it closes, whichever way it does.
    /// Nothing while a level is on its way in, or while that page is shown.
    void OpenFromMenu(UIPage& page);

    /// Opens the skin store in place of this page, which comes back when the store closes.
    void SkinsButton();

    /// A level from the menu costs a life, taken shortly after it starts. With none left the add-lives
    /// panel opens, and the level starts once a video has earned one.
    void OnPlayTriggered(int levelId);
    void ShowAddLivesPanel();
    void NoAdButton();
    /// Leaves the menu for the store page, and comes back when it closes.
    void IAPStoreButton();
    /// Slides the remove-ads button in while ads may interrupt; once they are removed it is gone for good.
    void ShowAdButton(bool immediately);
    void HideAdButton(bool immediately);
    /// The removal was bought: the button goes at once.
    void ForceAdPurchased();
    void ProfileButton();
    void ChallengeButton();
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
    /// With `onTheBoard`, a level already standing on the board is begun rather than loaded again.
    void OnPlayTriggered(int levelId, bool onTheBoard);

    /// Where the side buttons hide: their column stands at the left edge.
    static constexpr float SIDE_BUTTONS_HIDDEN_X = -STORE_AD_RIGHT_OFFSET_X;

    TweenHandle showHideStoreAdButtonDelayTweenCase;
    TweenHandle tapToPlayPingPong;
    TweenHandle tapToPlayScale;
    bool isStarting = false;
    ListenerId leftPageClosedListener;
};

} // namespace Corvane
