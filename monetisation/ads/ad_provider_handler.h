#pragma once

#include "monetisation/ads/ads_settings.h"

#include <functional>

namespace Pellio {

/// One ad network behind the interface that the ads manager picks from, per kind of ad. A handler reports
/// what happens through the manager's `OnProvider...` and `Execute...Callback` calls.
class AdProviderHandler {
public:
    /// For a rewarded video, whether the reward was earned.
    using AdvertisementCallback = std::function<void(bool result)>;

    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
    static constexpr int MAX_RETRY_ATTEMPTS = 5;

    explicit AdProviderHandler(AdProvider providerType) : providerType(providerType) {}
    virtual ~AdProviderHandler() = default;

    AdProvider ProviderType() const { return providerType; }
    bool IsInitialized() const { return isInitialized; }

    void LinkSettings(const MonetizationSettings& settings);

    using InitCallback = std::function<void(bool started)>;

    /// Starts the network once; later calls answer at once. `done` hears the result on the main thread,
    /// now or in a later frame. Reports the start to the ads manager.
    void InitAsync(InitCallback done);

    /// The app went to the background (false) or came back (true).
    virtual void OnAppForegroundChanged(bool /*foreground*/) {}

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

protected:
    /// Calls `done` once, on the main thread.
    virtual void InitProviderAsync(InitCallback done) = 0;

    /// Logs a failed load and tries again after 4, 8, 16 and 32 seconds of real time, then gives up.
    /// Main thread only: the retry is a delayed call of the tween engine.
    void HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                             SimpleCallback retryAction);
    void HandleAdLoadFailure(std::string_view kindName, const std::string& errorMessage, int& retryAttempt,
                             SimpleCallback retryAction);

    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    const MonetizationSettings* monetizationSettings = nullptr;
    const AdsSettings* adsSettings = nullptr;

private:
    AdProvider providerType;
    bool isInitialized = false;
};

} // namespace Pellio
