#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "screens/menu/ui_main_menu.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(SafeArea, PagesLeaveTheBannersStripUntilTheAdsAreBoughtAway) {
    Player player;
    const auto strip = [] {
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

} // namespace
} // namespace Testing
