/*
 * Brings up monetisation in a fixed order: settings first, then the canvases ads draw on, the ads
 * manager, and purchases last, after the purchase grant is installed.
 */
#include "monetisation/ads/monetization_init_module.h"

#include "framework/startup/initializer.h"
#include "monetisation/ads/ad_dummy_handler.h"
#include "monetisation/ads/ad_network_canvas.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/iap/iap_manager.h"
#include "monetisation/services/app_foreground_transitions.h"
#include "monetisation/shop/purchase_grant.h"

namespace Pellio {

void MonetizationInitModule::CreateComponent() {
    Monetization::Init(settings);
    AdDummyController::SetCanvasPrefab(dummyCanvasPrefab);
    const AdsSettings& ads = settings.adsSettings;
    // One kind of ad is enough. With the banner on AdMob and the other two on Dummy, the network
    // canvas is still created; with all three on Dummy it is not.
    const auto usesNetwork = [&ads](AdProvider provider) {
        return ads.bannerType == provider || ads.interstitialType == provider ||
               ads.rewardedVideoType == provider;
    };
    if (usesNetwork(AdProvider::MaxAds) || usesNetwork(AdProvider::AdMob))
        AdNetworkCanvas::CreateObject(networkCanvasPrefab);
    AdsManager::Init(settings, *Initializer::InitializerObject());
    AppForegroundTransitions::Instance();
    InstallPurchaseGrant();
    IAPManager::Init(settings, *Initializer::InitializerObject());
}

} // namespace Pellio
