#include "framework/startup/initializer.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/services/app_foreground_transitions.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Foreground, AReturnOnTheMenuMayShowAnInterstitialButNotDuringALevel) {
    Player player;
    MonetizationSettings settings = *Monetization::Settings();
    settings.adsSettings.minLevelsForFirstInterstitial = 0;
    settings.adsSettings.interstitialStartDelay = settings.adsSettings.interstitialFirstStartDelay = 0;
    AdsManager::UnloadStatic();
    AdsManager::Init(settings, *Initializer::InitializerObject());
    player.Wait(1.5s);

    std::vector<bool> changes;
    AppForegroundTransitions::Instance().OnAppForegroundChange.Add(
        [&changes](bool foreground) { changes.push_back(foreground); });
    player.PauseFor(1s);
    player.Frame();
    EXPECT_FALSE(player.Sees("Interstitial")) << "a level is being played";
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(AppForegroundTransitions::Instance().IsInForeground());

    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(1.5s);
    if (player.Sees("Interstitial")) player.Tap("Close Button"); // the quit itself may bring one
    player.Wait(31s);
    player.PauseFor(1s);
    player.Frame();
    EXPECT_TRUE(player.Sees("Interstitial")) << "on the menu";
}

} // namespace
} // namespace Testing
