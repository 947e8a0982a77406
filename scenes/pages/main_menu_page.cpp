#include "scenes/missions/missions.h"
#include "scenes/pages/game_pages.h"
#include "scenes/pages/lives_parts.h"
#include "scenes/pages/pages.h"
#include "scenes/pages/tab_bar.h"
#include "scenes/profile/profile_popup.h"
#include "scenes/store/store_parts.h"
#include "screens/menu/ui_main_menu.h"

namespace Scenes {
namespace {

/// The left column hangs from the top, under the counters, so that it never meets them on a short screen.
constexpr float COLUMN_TOP = -290;
/// A button with its caption under it.
constexpr float COLUMN_STEP = 215;

UINoAdsPopUp& NoAdsPopUp(const Component& parent) {
    Image& dim = Dim(parent);
    dim.Object().name = "No ads popup";
    auto& popup = dim.Object().AddComponent<UINoAdsPopUp>();
    popup.backFade = UIFadeAnimation(Ref<Component>(dim));
    popup.bigCloseButton = dim.Object().AddComponent<Button>();

    Image& card = Card(dim, {.size = {860, 980}});
    popup.panelScalable = UIScaleAnimation(Ref<Component>(card));
    Title(card, Key("No_ads_title"));
    Picture(card, "shop/no_ads", {.size = {360, 360}, .at = {0, 150}});
    Label(card, Key("No_ads_text"), 52, {.size = {720, 170}, .at = {0, -130}}, LabelStyle::Ink);
    popup.smallCloseButton = CloseButton(card);
    popup.removeAdsButton =
        PurchaseButton(card, "Remove ads", {.size = {560, 180}, .anchor = Anchor::BOTTOM, .at = {0, 150}});
    dim.Object().SetActive(false);
    return popup;
}

/// Wires a side button of the column to its slide.
Button& Side(UIMainMenuButton& side, Button& button) {
    side.rect = button.GetRectTransform();
    side.button = button;
    return button;
}

} // namespace

UIMainMenu& MainMenuPage(const Component& mainCanvas, AddLivesPanel* livesPanel) {
    RectTransform& root = PageRoot(mainCanvas, "Main menu page");
    auto& page = root.Object().AddComponent<UIMainMenu>();
    page.tab = HOME_TAB;
    page.isHomePage = true;

    RectTransform& safe = Node(root, "Safe area");
    page.safeZoneTransform = safe;
    // No logo: the map behind the page shows the next levels where one would stand. The loading screen
    // carries it.

    CurrencyUIPanelSimple& coins =
        CoinCounter(safe, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}}, true);
    page.coinsPanel = coins;
    page.coinsLabelScalable = UIScaleAnimation(Ref<Component>(coins));
    LivesIndicator& lives =
        LivesCounter(safe, {.size = {330, 96}, .anchor = Anchor::TOP, .at = {125, -96}}, livesPanel);
    page.livesPanel = livesPanel;

    // The hint itself starts the level: a caption under the play button, with the hand pressing it, where
    // the map shows only levels already played. The rest of the screen is the map's, for its drags and taps.
    RectTransform& tapArea =
        Node(safe, "Tap to play", {.size = {560, 110}, .anchor = Anchor::BOTTOM, .at = {0, 262}});
    auto& tapImage = tapArea.Object().AddComponent<Image>();
    tapImage.color = Color::Clear();
    page.tapToPlayButton = tapArea.Object().AddComponent<Button>();
    // The whole control grows and shrinks, so that while the hint is hidden nothing of it takes a press.
    page.tapToPlayRect = tapArea;
    RectTransform& hint = Node(tapArea, "Hint", Fill());
    // On a pill of its own, so that it reads as a control over whatever stop lies under it.
    Panel(hint, "ui/pill", {.size = {470, 96}, .anchor = Anchor::LEFT, .at = {245, 0}}).color =
        Palette::INK.WithAlpha(0.72f);
    Label(hint, Key("Tap_to_play"), 60, {.size = {420, 90}, .anchor = Anchor::LEFT, .at = {245, 0}});
    Picture(hint, "icons/hand", {.size = {110, 110}, .anchor = Anchor::RIGHT, .at = {-30, -22}});

    // The side column: the skin store.
    Button& skins = Side(page.skinsButton, IconButton(safe, "Skins", "icons/tab_skins", ButtonStyle::Special,
                                                      {.size = {150, 150},
                                                       .anchor = Anchor::TOP_LEFT,
                                                       .at = {110, COLUMN_TOP - 2 * COLUMN_STEP}}));
    Label(skins, Key("Skins"), 34, {.size = {170, 50}, .anchor = Anchor::BOTTOM, .at = {0, -10}});

    page.playButton = TextButton(safe, "Play", {}, ButtonStyle::Confirm,
                                 {.size = {620, 210}, .anchor = Anchor::BOTTOM, .at = {0, 430}});
    page.playButtonText = *page.playButton->Object().GetComponentInChildren<Text>();
    page.playButtonText->fontSize = 84;

    // Above it in the column: the store, and the removal of ads while ads may interrupt.
    Button& store =
        Side(page.iapStoreButton,
             IconButton(safe, "Store", "icons/tab_shop", ButtonStyle::Neutral,
                        {.size = {150, 150}, .anchor = Anchor::TOP_LEFT, .at = {110, COLUMN_TOP}}));
    Label(store, Key("Tab_shop"), 34, {.size = {170, 50}, .anchor = Anchor::BOTTOM, .at = {0, -10}});
    Button& noAds = Side(
        page.noAdsButton,
        IconButton(safe, "No ads", "icons/no_ads", ButtonStyle::Offer,
                   {.size = {150, 150}, .anchor = Anchor::TOP_LEFT, .at = {110, COLUMN_TOP - COLUMN_STEP}}));
    Label(noAds, Key("No_ads_title"), 34, {.size = {170, 50}, .anchor = Anchor::BOTTOM, .at = {0, -10}});
    // At the foot of the column: the player's avatar, which opens the profile.
    Button& profile = Side(page.profileButton, IconButton(safe, "Profile", "avatars/1", ButtonStyle::Neutral,
                                                          {.size = {150, 150},
                                                           .anchor = Anchor::TOP_LEFT,
                                                           .at = {110, COLUMN_TOP - 3 * COLUMN_STEP}}));
    page.userProfileImage = IconOf(profile);
    Label(profile, Key("Profile_title"), 34, {.size = {170, 50}, .anchor = Anchor::BOTTOM, .at = {0, -10}});
    // The popups cover the whole screen, the tab bar included: the scene puts them in front.
    page.profileChangePopup = ProfilePopup(mainCanvas);

    // The right column: the season's mission, whose rewards fly to the coins, the lives and the play button.
    ChallengeSliderController& slider =
        MissionSlider(safe, {.size = {240, 480}, .anchor = Anchor::TOP_RIGHT, .at = {-140, -430}});
    slider.playerCoinRectTransform = coins.GetRectTransform();
    slider.playerHeartRectTransform = lives.GetRectTransform();
    slider.levelButtonRectTransform = page.playButton->GetRectTransform();
    page.challengeSliderButton.rect = slider.GetRectTransform();
    page.challengeSliderButton.button = *slider.Object().GetComponent<Button>();
    page.challengeUI = MissionListPopup(mainCanvas);
    page.noAdsPopUp = NoAdsPopUp(mainCanvas);
    return page;
}

} // namespace Scenes
