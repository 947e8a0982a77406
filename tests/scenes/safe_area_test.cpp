/*
 * Plays the menu and its tabs through Player and measures the layout against the strip kept free
 * for the banner. The first test reads the safe zone's lower anchor before and after forced ads
 * are disabled, then again after a relaunch. The second compares the lower edge of two resting
 * parts with the top of the tab bar, with and without the strip.
 */
#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "screens/menu/ui_main_menu.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(SafeArea, PagesLeaveTheBannersStripUntilTheAdsAreBoughtAway) {
    Player player;
    const auto strip = [] {
        // An anchor is a fraction of the parent's height; times 960 it becomes a length that
        // compares with BANNER_HEIGHT.
        return UIController::GetPage<UIMainMenu>().safeZoneTransform->AnchorMin().y * 960;
    };
    EXPECT_FLOAT_EQ(strip(), NotchSaveArea::BANNER_HEIGHT);

    // As the purchase of the removal does.
    AdsManager::DisableForcedAd();
    SaveController::MarkAsSaveIsRequired();
    EXPECT_EQ(strip(), 0);
    player.RelaunchAfter(1min);
    EXPECT_EQ(strip(), 0);
}

TEST(SafeArea, WhatRestsOnTheTabBarMeetsItWhateverStripTheScreenLeaves) {
    // The strip is in screen pixels and the bar in canvas units, so their difference changes with the size.
    for (const Vector2Int& screen : {Vector2Int{540, 960}, Vector2Int{1080, 1920}, Vector2Int{600, 800}}) {
        SCOPED_TRACE(screen.x);
        Player player({.screen = screen});
        player.LeaveTheTutorial();
        const auto top = [&](std::string_view name) {
            return RectTransform::Of(*player.Find(name)).WorldBounds().Max().y;
        };
        const auto foot = [&](std::string_view name) {
            return RectTransform::Of(*player.Find(name)).WorldBounds().Min().y;
        };
        // One hundredth of the height: 9.6 at 960, 19.2 at 1920.
        const float slack = screen.y / 100.0f;
        // The strip's pass comes first, because nothing in the loop turns the ads on again.
        for (const bool hasStrip : {true, false}) {
            if (!hasStrip) AdsManager::DisableForcedAd();
            player.Tap("Ranking tab");
            player.Wait(1s);
            player.Tap("AllTimeToggle");
            player.Wait(1s);
            EXPECT_NEAR(foot("Your rank"), top("Tab bar"), slack) << hasStrip;
            player.Tap("Skins tab");
            player.Wait(1s);
            EXPECT_NEAR(foot("Products panel"), top("Tab bar"), slack) << hasStrip;
            player.Tap("Home tab");
            player.Wait(1s);
        }
    }
}

} // namespace
} // namespace Testing
