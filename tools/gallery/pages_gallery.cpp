// The pages around a level: for now the test ads, which every video button of the game shows.

#include "monetisation/ads/ads_manager.h"
#include "tools/gallery/gallery.h"

namespace Testing {

std::vector<GalleryState> PageGalleryStates() {
    return {
        {"ad_rewarded_video",
         [](Player& player) {
             player.Wait(1.5s);
             AdsManager::ShowRewardBasedVideo(nullptr, true);
             player.Frame();
         }},
        {"ad_interstitial",
         [](Player& player) {
             player.Wait(41s);
             AdsManager::ShowInterstitial(nullptr, 99, true);
             player.Frame();
         }},
    };
}

} // namespace Testing
