#pragma once

// The handlers of the two outside ad networks. A network calls back from its own thread; every one of its
// events is posted to the ads manager's main-thread list and handled there, so that neither the tween
// engine nor any game state is touched from the network's thread. A posted event finds its handler
// again by provider and serial number, so one that arrives after the handler has gone is dropped.
//
// Invariants: a rewarded video that was shown gets one answer, true when its reward came before its
// close, false otherwise; an interstitial that was shown is answered once it closes or fails to show.
// Events for an ad that is no longer up (a second close, a late reward) are ignored.

#include "framework/common.h"
#include "monetisation/ads/ad_provider_handler.h"
#include "platform/services/ad_network.h"

#include <cstdint>
#include <memory>

namespace Pellio {

class NetworkAdHandler : public AdProviderHandler {
public:
    NetworkAdHandler(AdProvider providerType, std::string logName);
    ~NetworkAdHandler() override;

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() const override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() const override;
    void OnAppForegroundChanged(bool foreground) override { OnAppStateChanged(foreground); }

    void LoadAppOpenAd();
    void OnAppStateChanged(bool foreground);
    bool UsesAppOpenAd() const { return Units().useAppOpenAd; }
    bool AppOpenAdCanShow() const { return appOpenAdCanShow; }

protected:
    /// The network of this handler among those the launch provides; null when there is none.
    virtual std::shared_ptr<Platform::AdNetwork> FindNetwork() const = 0;
    virtual const NetworkAdUnits& Units() const = 0;

    /// Where the two networks differ.
    virtual bool ReportsDisplayOnShow() const = 0;
    virtual bool DelaysInterstitialAnswer() const = 0;
    virtual bool IsAppOpenAdAvailable() const;
    virtual bool CanShowAfterForeground(bool foreground) const = 0;
    virtual void OnAppOpenAdLoaded() {}
    virtual void OnRevenuePaid(Platform::AdFormat format, const Platform::AdInfo& info) = 0;
    /// Each network words the failures of its app-open ads in its own way.
    virtual void LogAppOpenFailure(bool whileLoading, const std::string& unit,
                                   const std::string& error) const = 0;

    /// Whether an interstitial or rewarded request that throws is recorded with the crash-reporting
    /// service; otherwise it is only logged.
    virtual bool RecordsRequestFaults() const { return false; }

    /// Makes the network's listener, whose every event is posted to the main thread.
    void Subscribe();

    /// Asks the network for an ad. A request it refuses is logged, and for interstitials and rewarded
    /// videos recorded where the handler records faults; no answer follows, so nothing retries it.
    void Load(Platform::AdFormat format, const std::string& adUnitId);

    /// Runs `action` on the main thread later if this handler still exists then.
    void Post(std::function<void(NetworkAdHandler&)> action);
    SimpleCallback Later(std::function<void(NetworkAdHandler&)> action) const;
    /// Runs `action` on the handler of that provider and serial, if it is still the one in service; it
    /// holds no pointer, so that it may be made on a network's thread.
    static SimpleCallback Later(AdProvider provider, uint64_t serial,
                                std::function<void(NetworkAdHandler&)> action);

    static NetworkAdHandler* Find(AdProvider provider, uint64_t serial);

    std::shared_ptr<Platform::AdNetwork> network;
    std::string logName;
    uint64_t serial;

private:
    void OnLoaded(Platform::AdFormat format, const Platform::AdInfo& info);
    void OnLoadFailed(Platform::AdFormat format, const std::string& unit, const std::string& error);
    void OnDisplayed(Platform::AdFormat format);
    void OnDisplayFailed(Platform::AdFormat format, const Platform::AdInfo& info, const std::string& error);
    void OnHidden(Platform::AdFormat format);
    void OnRewardReceived(const std::string& label, int amount);
    void OnClicked(Platform::AdFormat format);

    bool appOpenAdCanShow = true;
    int appOpenRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    bool isInterstitialShowing = false;
    bool isRewardedShowing = false;
    bool isBannerLoaded = false;
    bool isBannerRequested = false;
    bool isBannerWanted = false;
    bool isAppOpenShowing = false;
};

/// The mediation network: banners at the bottom, interstitials answered half a second after their
/// close, app-open ads shown on a return unless a full-screen ad was up, and revenue counted.
class MaxAdsHandler final : public NetworkAdHandler {
public:
    explicit MaxAdsHandler(AdProvider providerType) : NetworkAdHandler(providerType, "MaxAdsHandler") {}

protected:
    void InitProviderAsync(InitCallback done) override;
    std::shared_ptr<Platform::AdNetwork> FindNetwork() const override;
    const NetworkAdUnits& Units() const override { return adsSettings->maxAdsContainer; }
    bool ReportsDisplayOnShow() const override { return true; }
    bool DelaysInterstitialAnswer() const override { return true; }
    bool CanShowAfterForeground(bool foreground) const override { return foreground; }
    bool RecordsRequestFaults() const override { return true; }
    void OnRevenuePaid(Platform::AdFormat format, const Platform::AdInfo& info) override;
    void LogAppOpenFailure(bool whileLoading, const std::string& unit,
                           const std::string& error) const override;

private:
    void LogAdRevenueToAnalytics(const Platform::AdInfo& info);
};

/// The mobile-ads network: starts when the network reports its status, places its banner as the settings
/// say, and keeps an app-open ad only for so many hours.
class AdMobHandler final : public NetworkAdHandler {
public:
    explicit AdMobHandler(AdProvider providerType) : NetworkAdHandler(providerType, "AdMobHandler") {}

protected:
    void InitProviderAsync(InitCallback done) override;
    std::shared_ptr<Platform::AdNetwork> FindNetwork() const override;
    const NetworkAdUnits& Units() const override { return adsSettings->adMobContainer; }
    bool ReportsDisplayOnShow() const override { return false; }
    bool DelaysInterstitialAnswer() const override { return false; }
    bool IsAppOpenAdAvailable() const override;
    bool CanShowAfterForeground(bool) const override { return true; }
    void OnAppOpenAdLoaded() override;
    void OnRevenuePaid(Platform::AdFormat format, const Platform::AdInfo& info) override;
    void LogAppOpenFailure(bool whileLoading, const std::string& unit,
                           const std::string& error) const override;

private:
    int64_t appOpenAdExpireTime = 0;
};

} // namespace Pellio
