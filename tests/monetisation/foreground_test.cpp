#include "framework/startup/initializer.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/popups/shop_item_promo_handler.h"
#include "monetisation/promo/promo_preferences.h"
#include "monetisation/services/app_foreground_transitions.h"
#include "platform/core/preferences.h"
#include "screens/popups/dynamic_video_popup.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Interstitials allowed from the first level on and from the start, as a later launch of a seasoned
/// player would have them.
void AllowInterstitialsAtOnce() {
    MonetizationSettings settings = *Monetization::Settings();
    settings.adsSettings.minLevelsForFirstInterstitial = 0;
    settings.adsSettings.interstitialStartDelay = settings.adsSettings.interstitialFirstStartDelay = 0;
    // Consent was asked at the launch; a loading that is over would never run its task again.
    settings.adsSettings.isUMPEnabled = false;
    AdsManager::UnloadStatic();
    AdsManager::Init(settings, *Initializer::InitializerObject());
}

/// As if the last shop promotion had been long ago, so that the next check may show one.
void ForgetTheLastPromotion() {
    ShopPromoPreferenceManager::SaveLastShownTime(DateTime());
}

TEST(Foreground, AReturnCountsASessionAndOnAHomePageOffersTheDailyPopupsHalfASecondLater) {
    Player player({.dailyPopups = true});
    std::vector<bool> changes;
    AppForegroundTransitions::Instance().OnAppForegroundChange.Add(
        [&changes](bool foreground) { changes.push_back(foreground); });
    EXPECT_TRUE(Preferences::HasKey(PopupPreferenceManager::INSTALL_TIME_KEY)) << "recorded at the start";

    // During a level a return is only counted.
    player.PauseFor(1s);
    player.Wait(2s);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(PopupPreferenceManager::GetSessionCount(), 1);
    EXPECT_FALSE(player.Sees("Buy promoted pack"));

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1.5s);
    ASSERT_TRUE(player.Sees("Buy promoted pack")) << "the first menu show of the launch";
    player.Tap("Close");
    player.Wait(1s);

    // On the ranking page, with no interstitial allowed at this level, the popups come again.
    player.Tap("Ranking tab");
    ForgetTheLastPromotion();
    player.PauseFor(1min);
    EXPECT_EQ(PopupPreferenceManager::GetSessionCount(), 2);
    // The first frame back counts a third of a second, as a long frame does.
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Buy promoted pack")) << "the return's half second and the manager's";
    player.Wait(0.3s);
    EXPECT_TRUE(player.Sees("Buy promoted pack"));
}

TEST(Foreground, AnInterstitialOnTheReturnOrOneJustClosedKeepsThePopupsBack) {
    Player player({.dailyPopups = true});
    AllowInterstitialsAtOnce();
    player.Wait(1.5s);

    player.PauseFor(1s);
    player.Frame();
    EXPECT_FALSE(player.Sees("Interstitial")) << "a level is being played";

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1.5s);
    if (player.Sees("Interstitial")) player.Tap("Close Button"); // the quit itself may bring one
    if (player.Sees("Buy promoted pack")) player.Tap("Close");
    player.Wait(31s);

    ForgetTheLastPromotion();
    player.PauseFor(1s);
    player.Frame();
    ASSERT_TRUE(player.Sees("Interstitial")) << "on the menu";
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("Buy promoted pack")) << "the interstitial took the return";
    EXPECT_TRUE(FindComponents<DynamicVideoPopup>().empty());

    // Closed a moment ago: the next return, which the cooldown spares an interstitial, shows no popup.
    player.Tap("Close Button");
    player.PauseFor(1s);
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("Interstitial"));
    EXPECT_FALSE(player.Sees("Buy promoted pack"));
    EXPECT_TRUE(FindComponents<DynamicVideoPopup>().empty());

    player.PauseFor(3s);
    player.Wait(1.1s);
    EXPECT_FALSE(player.Sees("Interstitial"));
    EXPECT_FALSE(FindComponents<DynamicVideoPopup>().empty())
        << "the interstitial closed more than 3 s ago, and the fourth session brings the cross-promotion";
}

TEST(Foreground, AReturnAsksForAnInterstitialOnTheMenuAndTheRankingPageAlone) {
    // The stores sell: an interstitial over one would cut into a purchase.
    const struct {
        const char* tab;
        bool asks;
    } cases[] = {{"Home tab", true}, {"Skins tab", false}, {"Ranking tab", true}, {"Shop tab", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab);
        Player player;
        AllowInterstitialsAtOnce();
        player.LeaveTheTutorial();
        if (player.Sees("Interstitial")) player.Tap("Close Button"); // the quit itself may bring one
        player.Tap(each.tab);
        player.Wait(31s); // past the cooldown that any interstitial starts

        player.PauseFor(1s);
        player.Frame();
        EXPECT_EQ(player.Sees("Interstitial"), each.asks);
    }
}

} // namespace
} // namespace Testing
