// The first launch's consent form, the ads of the outside networks on their own panel, and the rating
// popup.

#include "framework/startup/initializer.h"
#include "gameplay/flow/game_controller.h"
#include "monetisation/ads/ad_network_canvas.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/review/rating_service.h"
#include "platform/core/json.h"
#include "platform/desktop/local_ad_network.h"
#include "platform/desktop/local_review.h"
#include "scenes/pages/ad_network_canvas.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// The services are provided in `beforeLaunch`, so they are in place before the game starts. Both
// ad networks are present in every setup made here, and `ServeThrough` later picks which one
// serves.
PlayerSetup WithServices() {
    return {.beforeLaunch = [] {
        Services::Provide<AdNetworks>(std::make_shared<AdNetworks>(
            AdNetworks{std::make_shared<LocalAdNetwork>("MEDIATION", std::chrono::milliseconds{0}),
                       std::make_shared<LocalAdNetwork>("MOBILE ADS", std::chrono::milliseconds{0})}));
        Services::Provide<ReviewService>(std::make_shared<LocalReview>());
    }};
}

/// Serves every kind of ad through `provider`, as the settings would.
void ServeThrough(Player& player, AdProvider provider) {
    // The edits below change a local copy of the loaded settings, which then has to reach both
    // `Monetization` and `AdsManager`.
    MonetizationSettings settings = LoadData<MonetizationSettings>("monetization.json");
    AdsSettings& ads = settings.adsSettings;
    ads.bannerType = ads.interstitialType = ads.rewardedVideoType = provider;
    // Consent was asked at the launch; a loading that is over would never run its task again.
    ads.isUMPEnabled = false;
    // The order matters: the manager is unloaded first, and it is initialised again only when the
    // changed settings and the canvas are there.
    AdsManager::UnloadStatic();
    Monetization::Init(settings);
    AdNetworkCanvas::CreateObject(UIPrefab("[AD NETWORK CANVAS]", Scenes::BuildAdNetworkCanvas));
    AdsManager::Init(settings, *Initializer::InitializerObject());
    // Gives the new setup time to run before the caller asks for an ad.
    player.Wait(1.5s);
}

} // namespace

std::vector<GalleryState> ServicesGalleryStates() {
    return {
        {"consent_form",
         [](Player& player) {
             // A failed expectation does not end the steps, so a form that stays away is reported
             // and the state still runs to its end.
             EXPECT_TRUE(player.WaitUntil([&player] { return player.Sees("Test consent"); }, 1s))
                 << "the consent form did not open";
             player.Wait(0.5s);
         },
         {.skipLoading = false, .consent = ConsentAnswer::Unanswered}},
        {"ads_mediation_rewarded",
         [](Player& player) {
             player.LeaveTheTutorial();
             ServeThrough(player, AdProvider::MaxAds);
             AdsManager::ShowRewardBasedVideo(nullptr, true);
             player.Wait(2s);
         },
         WithServices()},
        {"ads_mobile_interstitial",
         [](Player& player) {
             player.LeaveTheTutorial();
             ServeThrough(player, AdProvider::AdMob);
             // The banner is requested first, so the interstitial comes up in a game that has
             // already asked for one.
             AdsManager::ShowBanner();
             player.Wait(42s);
             AdsManager::ShowInterstitial(nullptr, true);
             player.Wait(0.5s);
         },
         WithServices()},
        {"ads_mobile_banner",
         [](Player& player) {
             player.LeaveTheTutorial();
             ServeThrough(player, AdProvider::AdMob);
             AdsManager::ShowBanner();
             player.Wait(0.5s);
         },
         WithServices()},
        {"rating_popup",
         [](Player& player) {
             player.LeaveTheTutorial();
             // Two wins are recorded directly instead of being played, which keeps the state
             // short.
             RatingServiceInitModule::Instance().UpdateTotalWins(true);
             RatingServiceInitModule::Instance().UpdateTotalWins(true);
             // The review request is answered on the stand-in's own thread.
             EXPECT_TRUE(player.WaitUntil([] {
                 return RatingServiceInitModule::Instance().CanShowRatePopup();
             })) << "the review was not answered";
             // The menu comes only after the wait for the answer. Going back sooner could reach it
             // while `CanShowRatePopup` is still false.
             GameController::ReturnToMenu();
             player.Wait(1s);
         },
         WithServices()},
    };
}

} // namespace Testing
