// The daily popups on the menu: the cross-promotion of each of the studio's apps, with its video
// playing, and the shop promotions of the rotation.

#include "monetisation/promo/promo_preferences.h"
#include "platform/core/preferences.h"
#include "platform/desktop/ffmpeg_video_decoder.h"
#include "platform/desktop/local_store.h"
#include "screens/popups/dynamic_video_popup.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

/// A player in the fourth session, past the wait for a first cross-promotion.
void ReturningPlayer() {
    Services::Provide<VideoDecoder>(std::make_shared<FfmpegVideoDecoder>());
    PopupPreferenceManager::SaveDateTime(PopupPreferenceManager::INSTALL_TIME_KEY,
                                         DateTime::Now().AddHours(-1));
    Preferences::SetInt(PopupPreferenceManager::SESSION_COUNT_KEY, 3);
}

/// Leaves the tutorial level for the menu and waits out the popup's delay and fade.
void MenuWithItsPopup(Player& player) {
    player.Wait(1s);
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(2.5s);
}

/// And then until the video shows a picture, which its own thread decodes.
void VideoPlaying(Player& player) {
    MenuWithItsPopup(player);
    const auto shows = [] {
        const auto popups = FindComponents<DynamicVideoPopup>();
        return !popups.empty() && popups.front()->VideoRenderTexture() &&
               popups.front()->VideoRenderTexture()->Version() > 2;
    };
    (void)player.WaitForWorker(shows);
    player.Wait(1s);
}

/// With the test store, so that the popup shows its price and the price before the discount.
GalleryState ShopPromotion(std::string name, int lastShownIndex) {
    return {std::move(name),
            MenuWithItsPopup,
            {.beforeLaunch =
                 [lastShownIndex] {
                     auto store =
                         std::make_shared<LocalStore>(LocalStore::LoadCatalogue("shop_test_store.json"));
                     Services::Provide<StoreService>(store);
                     Preferences::SetInt("LastShownPromoIndex", lastShownIndex);
                 },
             .dailyPopups = true}};
}

} // namespace

std::vector<GalleryState> PromoGalleryStates() {
    return {
        {"promo_video_pebble_park", VideoPlaying, {.beforeLaunch = ReturningPlayer, .dailyPopups = true}},
        {"promo_video_kite_cup",
         VideoPlaying,
         {.beforeLaunch =
              [] {
                  ReturningPlayer();
                  Preferences::SetString("LastShownPromoAppId", "pebble_park");
              },
          .dailyPopups = true}},
        ShopPromotion("promo_shop_starter_pack", -1),
        ShopPromotion("promo_shop_todays_pack", 0),
        ShopPromotion("promo_shop_no_ads", 1),
        ShopPromotion("promo_shop_master_pack", 2),
    };
}

} // namespace Testing
