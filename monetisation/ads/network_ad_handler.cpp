/*
 * Turns requests for ads into calls on an outside network, and the network's events into reports
 * and answers to the ads manager. A request goes out through Load; its outcome comes back on the
 * listener made by Subscribe, is posted to the main thread and lands in one of the On... methods,
 * which update the flags and usually ask for the next ad. The showing flags decide whether a
 * closing or failing ad still has an answer to give, and the banner flags let a request, a load
 * and a hide arrive in different orders. A derived handler must find its network and subscribe
 * before it loads anything, or the outcome goes unheard.
 */
#include "monetisation/ads/network_ad_handler.h"

#include "framework/tween/tween.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/analytics/game_analytics_events.h"
#include "platform/core/date_time.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/services/crash_reporting.h"

#include <atomic>

namespace Pellio {
namespace {

using Platform::AdFormat;
using Platform::AdInfo;

constexpr char MEDIATION_PLATFORM[] = "Mediation";
constexpr char REVENUE_CURRENCY[] = "USD";
// AdType has no value for app-open ads, so their load failures are passed on under this name
// instead.
constexpr char APP_OPEN_KIND[] = "AppOpen";

// Gives each handler its own number, starting at 1. Two handlers made one after the other for the
// same provider differ here, which is how an event meant for the first is kept from the second.
std::atomic<uint64_t> nextSerial = 1;

bool Verbose() {
    return Monetization::VerboseLogging();
}

// Rewarded and AppOpen both fall to the default. OnLoaded returns before calling this for an
// app-open ad, which would otherwise be reported to the ads manager as a rewarded video.
AdType TypeOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return AdType::Banner;
    case AdFormat::Interstitial: return AdType::Interstitial;
    default: return AdType::RewardedVideo;
    }
}

// The switch has no default, so the empty string after it is reached only by a value outside the
// four formats.
const char* KindOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded video";
    case AdFormat::AppOpen: return "app open ad";
    }
    return "";
}

// Doubled braces print as single ones: network Alpha, format BANNER and placement home give
// {network: Alpha, format: BANNER, placement: home}.
std::string Describe(const AdInfo& info) {
    return fmt::format("{{network: {}, format: {}, placement: {}}}", info.networkName, info.format,
                       info.placement);
}

} // namespace

NetworkAdHandler::NetworkAdHandler(AdProvider providerType, std::string logName)
    : AdProviderHandler(providerType), logName(std::move(logName)), serial(nextSerial++) {}

// The network is shared and may outlive this handler, so its listener is taken away here. Events
// that were already posted are not recalled; they fail the serial check in Find when they run.
NetworkAdHandler::~NetworkAdHandler() {
    if (network) network->SetListener(nullptr);
}

// The cast gives null both when no handler is in service and when the one in service is of another
// kind. The serial then rules out a newer handler of the same provider: an event stamped 3 finds
// nothing once handler 4 has taken its place.
NetworkAdHandler* NetworkAdHandler::Find(AdProvider provider, uint64_t serial) {
    auto* handler = dynamic_cast<NetworkAdHandler*>(AdsManager::GetAdProvider(provider));
    return handler && handler->serial == serial ? handler : nullptr;
}

void NetworkAdHandler::Post(std::function<void(NetworkAdHandler&)> action) {
    AdsManager::CallEventInMainThread(Later(std::move(action)));
}

// Copies the provider and serial now, so the callback stays valid after this handler is destroyed.
// The retries handed over in OnLoadFailed rely on that, since they may run much later.
SimpleCallback NetworkAdHandler::Later(std::function<void(NetworkAdHandler&)> action) const {
    return Later(ProviderType(), serial, std::move(action));
}

SimpleCallback NetworkAdHandler::Later(AdProvider provider, uint64_t serial,
                                       std::function<void(NetworkAdHandler&)> action) {
    // The lookup happens when the callback runs, not when it is made. It must therefore run on the
    // main thread, where handlers are created and replaced.
    return [provider, serial, action = std::move(action)] {
        if (NetworkAdHandler* handler = Find(provider, serial)) action(*handler);
    };
}

void NetworkAdHandler::Load(AdFormat format, const std::string& adUnitId) {
    // An exception from the network ends here, so callers such as RequestInterstitial can treat a
    // load as fire and forget. Only types derived from std::exception are caught.
    try {
        network->Load(format, adUnitId);
    } catch (const std::exception& error) {
        Log::Error("[{}]: The {} request was refused: {}", logName, KindOf(format), error.what());
        // Banner and app-open refusals stop at the log even where the handler records faults.
        const bool recorded = format == AdFormat::Interstitial || format == AdFormat::Rewarded;
        if (!recorded || !RecordsRequestFaults()) return;
        if (auto* crashes = Services::Find<Platform::CrashReportingService>())
            crashes->RecordException(error);
    }
}

void NetworkAdHandler::Subscribe() {
    // Runs on the network's thread: only posts. The handler is found again on the main thread.
    auto listener = std::make_shared<Platform::AdNetwork::Listener>();
    // Captures the provider and serial as values and no pointer to the handler, because the
    // handler may be destroyed on the main thread while the network's thread is inside one of
    // these functions.
    const auto post = [provider = ProviderType(),
                       serial = serial](std::function<void(NetworkAdHandler&)> action) {
        AdsManager::CallEventInMainThread(Later(provider, serial, std::move(action)));
    };
    // The info is copied into the inner function, because the network's reference need not outlive
    // this call and the action runs later. The functions below copy what they need for the same
    // reason and leave out an info their handler method does not use.
    listener->loaded = [post](AdFormat format, const AdInfo& info) {
        post([format, info](NetworkAdHandler& handler) { handler.OnLoaded(format, info); });
    };
    listener->loadFailed = [post](AdFormat format, const std::string& unit, const std::string& error) {
        post([format, unit, error](NetworkAdHandler& handler) { handler.OnLoadFailed(format, unit, error); });
    };
    listener->displayed = [post](AdFormat format, const AdInfo&) {
        post([format](NetworkAdHandler& handler) { handler.OnDisplayed(format); });
    };
    listener->displayFailed = [post](AdFormat format, const AdInfo& info, const std::string& error) {
        post([format, info, error](NetworkAdHandler& handler) {
            handler.OnDisplayFailed(format, info, error);
        });
    };
    listener->clicked = [post](AdFormat format, const AdInfo&) {
        post([format](NetworkAdHandler& handler) { handler.OnClicked(format); });
    };
    listener->hidden = [post](AdFormat format, const AdInfo&) {
        post([format](NetworkAdHandler& handler) { handler.OnHidden(format); });
    };
    listener->revenuePaid = [post](AdFormat format, const AdInfo& info) {
        post([format, info](NetworkAdHandler& handler) { handler.OnRevenuePaid(format, info); });
    };
    // A reward carries no format. OnRewardReceived relies on the rewarded showing flag to tell
    // whether it belongs to an ad that is up.
    listener->rewardReceived = [post](const std::string& label, int amount) {
        post([label, amount](NetworkAdHandler& handler) { handler.OnRewardReceived(label, amount); });
    };
    network->SetListener(std::move(listener));
}

// The wish is stored before anything else, so that a load finishing later knows whether to show
// the banner. A loaded banner shows at once, one still loading is waited for, and only otherwise
// does a request go out.
void NetworkAdHandler::ShowBanner() {
    if (!network) return;
    isBannerWanted = true;
    if (isBannerLoaded) {
        network->Show(AdFormat::Banner, Units().androidBannerID);
        return;
    }
    // The banner shows once it has loaded.
    if (isBannerRequested) return;
    // Set before the request, so that a second ShowBanner while the first is still loading does
    // not send another. DestroyBanner and a failed load clear it again.
    isBannerRequested = true;
    Load(AdFormat::Banner, Units().androidBannerID);
}

// Hiding while the banner is still loading only withdraws the wish: the banner finishes loading
// and stays unseen, and the next ShowBanner can show it without a new request.
void NetworkAdHandler::HideBanner() {
    isBannerWanted = false;
    if (network && isBannerLoaded) network->HideBanner(Units().androidBannerID);
}

// Clearing the requested flag also disarms a load that is still under way. If its event arrives
// afterwards, OnLoaded copies false into isBannerLoaded and shows nothing.
void NetworkAdHandler::DestroyBanner() {
    isBannerWanted = false;
    if (!network || !isBannerRequested) return;
    network->DestroyBanner(Units().androidBannerID);
    isBannerLoaded = false;
    isBannerRequested = false;
}

void NetworkAdHandler::RequestInterstitial() {
    if (network) Load(AdFormat::Interstitial, Units().androidInterstitialID);
}

// Asks the network each time instead of keeping a flag, since a loaded ad can expire or be dropped
// without an event. False while there is no network.
bool NetworkAdHandler::IsInterstitialLoaded() const {
    return network && network->IsReady(AdFormat::Interstitial, Units().androidInterstitialID);
}

// The callback parameter is not used; answers go out through the ads manager's Execute functions.
void NetworkAdHandler::ShowInterstitial(AdvertisementCallback) {
    if (!IsInterstitialLoaded()) {
        // The gate saw one loaded; it may have gone during the loading panel. The caller still hears.
        AdsManager::ExecuteInterstitialCallback(false);
        return;
    }
    // Raised before the network is told to show, so that the close or failure that follows is
    // accepted. OnHidden and OnDisplayFailed ignore an interstitial whose flag is down.
    isInterstitialShowing = true;
    network->Show(AdFormat::Interstitial, Units().androidInterstitialID);
    // MaxAds reports the display here without waiting for the network's event. AdMob leaves it to
    // OnDisplayed.
    if (ReportsDisplayOnShow()) AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::Interstitial);
}

void NetworkAdHandler::RequestRewardedVideo() {
    if (network) Load(AdFormat::Rewarded, Units().androidRewardedVideoID);
}

bool NetworkAdHandler::IsRewardedVideoLoaded() const {
    return network && network->IsReady(AdFormat::Rewarded, Units().androidRewardedVideoID);
}

// A video that is not ready is answered with false at once and the showing flag stays down, so no
// later event can answer the same request again.
void NetworkAdHandler::ShowRewardedVideo(AdvertisementCallback) {
    if (!IsRewardedVideoLoaded()) {
        Log::Error("[{}]: Rewarded video is not ready.", logName);
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    isRewardedShowing = true;
    network->Show(AdFormat::Rewarded, Units().androidRewardedVideoID);
}

void NetworkAdHandler::LoadAppOpenAd() {
    if (!network) return;
    Log::Info("[AdsManager]: Loading the app open ad.");
    Load(AdFormat::AppOpen, Units().androidAppOpenAdID);
}

bool NetworkAdHandler::IsAppOpenAdAvailable() const {
    return network && network->IsReady(AdFormat::AppOpen, Units().androidAppOpenAdID);
}

// Does nothing until the provider has started and unless the settings use app-open ads. Opening
// one takes four things together: a return to the foreground, the flag allowing it, an ad that is
// ready, and no full-screen ad on screen.
void NetworkAdHandler::OnAppStateChanged(bool foreground) {
    if (!IsInitialized() || !Units().useAppOpenAd) return;
    const char* state = foreground ? "Foreground" : "Background";
    if (Verbose()) Log::Info("[AdsManager]: App State changed to : {}", state);
    Log::Info("[AdsManager]: State: {}; CanShow: {}", state, appOpenAdCanShow ? "True" : "False");
    if (foreground && appOpenAdCanShow && IsAppOpenAdAvailable() && !AdsManager::IsFullScreenAdShowing()) {
        isAppOpenShowing = true;
        network->Show(AdFormat::AppOpen, Units().androidAppOpenAdID);
    }
    // Updated after the check above, so what is decided here first counts at the next change of
    // state.
    appOpenAdCanShow = CanShowAfterForeground(foreground);
}

void NetworkAdHandler::OnLoaded(AdFormat format, const AdInfo& info) {
    switch (format) {
    case AdFormat::Banner:
        if (Verbose()) Log::Info("[AdsManager]: Banner ad loaded");
        // Accepts the load only while a request stands, and so drops one that finishes after
        // DestroyBanner.
        isBannerLoaded = isBannerRequested;
        // Covers a ShowBanner that came before the load. If HideBanner came in between, the banner
        // stays loaded but hidden.
        if (isBannerLoaded && isBannerWanted) network->Show(AdFormat::Banner, Units().androidBannerID);
        break;
    case AdFormat::Interstitial:
        Log::Info("[{}]: Interstitial ad loaded: {}. Ad Info: {}", logName, info.adUnitId, Describe(info));
        // A success puts the count back to its starting value, so that an earlier run of failures
        // does not weigh on the next one.
        interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
        break;
    case AdFormat::Rewarded:
        Log::Info("[{}]: Rewarded ad loaded: {}. Ad Info: {}", logName, info.adUnitId, Describe(info));
        rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
        break;
    case AdFormat::AppOpen:
        if (Verbose())
            Log::Info("[{}]: App open ad loaded: {}. Ad Info: {}", logName, info.adUnitId, Describe(info));
        appOpenRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
        OnAppOpenAdLoaded();
        // Leaves before the report below, because the ads manager has no type for app-open ads.
        return;
    }
    AdsManager::OnProviderAdLoaded(ProviderType(), TypeOf(format));
}

void NetworkAdHandler::OnLoadFailed(AdFormat format, const std::string& unit, const std::string& error) {
    switch (format) {
    case AdFormat::Banner:
        // No retry is handed over for a banner. Clearing the flag lets the next ShowBanner ask
        // again, which it would otherwise refuse as already requested.
        isBannerRequested = false;
        if (Verbose()) Log::Error("[AdsManager]: Failed to load banner ad. Error: {}", error);
        break;
    case AdFormat::Interstitial:
        // The request to repeat is passed along with the attempt count. It goes through Later, so
        // a retry that comes due after this handler has been replaced does nothing.
        HandleAdLoadFailure(AdType::Interstitial, error, interstitialRetryAttempt,
                            Later([](NetworkAdHandler& handler) { handler.RequestInterstitial(); }));
        Log::Error("[{}]: Failed to load interstitial ad: {}. Error: {}", logName, unit, error);
        break;
    case AdFormat::Rewarded:
        HandleAdLoadFailure(AdType::RewardedVideo, error, rewardedRetryAttempt,
                            Later([](NetworkAdHandler& handler) { handler.RequestRewardedVideo(); }));
        Log::Error("[{}]: Failed to load rewarded ad: {}. Error: {}", logName, unit, error);
        break;
    case AdFormat::AppOpen:
        LogAppOpenFailure(true, unit, error);
        // Waits as the other kinds do rather than asking again at once.
        HandleAdLoadFailure(APP_OPEN_KIND, error, appOpenRetryAttempt,
                            Later([](NetworkAdHandler& handler) { handler.LoadAppOpenAd(); }));
        break;
    }
}

void NetworkAdHandler::OnDisplayed(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::Banner); break;
    case AdFormat::Interstitial:
        // The next change of app state then finds the flag down and opens no app-open ad on top of
        // this one or straight after it. OnHidden lowers it again, in case a state change raised
        // it while the ad was up.
        appOpenAdCanShow = false;
        if (Verbose()) Log::Info("[AdsManager]: Interstitial ad opened");
        AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::Interstitial);
        break;
    case AdFormat::Rewarded:
        appOpenAdCanShow = false;
        if (Verbose()) Log::Info("[AdsManager]: Rewarded video opened");
        AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::RewardedVideo);
        break;
    case AdFormat::AppOpen:
        if (Verbose()) Log::Info("[AdsManager]: App open ad opened.");
        break;
    }
}

void NetworkAdHandler::OnDisplayFailed(AdFormat format, const AdInfo& info, const std::string& error) {
    switch (format) {
    case AdFormat::Banner: break;
    case AdFormat::Interstitial:
        Log::Error("[{}]: Failed to display interstitial ad: {}. Error: {}. Ad Info: {}", logName,
                   info.adUnitId, error, Describe(info));
        // Reads and lowers the flag in one step. The first failure or close finds it true and goes
        // on; a repeat finds it false and returns, so the request is not answered twice.
        if (!std::exchange(isInterstitialShowing, false)) return;
        AdsManager::ExecuteInterstitialCallback(false);
        AdsManager::OnProviderAdClosed(ProviderType(), AdType::Interstitial);
        // An interstitial is asked for again at once, while the rewarded video below goes through
        // the failure handling and its attempt count, as a failed load does.
        RequestInterstitial();
        break;
    case AdFormat::Rewarded:
        if (!std::exchange(isRewardedShowing, false)) return;
        AdsManager::ExecuteRewardVideoCallback(false);
        AdsManager::OnProviderAdClosed(ProviderType(), AdType::RewardedVideo);
        HandleAdLoadFailure(AdType::RewardedVideo, error, rewardedRetryAttempt,
                            Later([](NetworkAdHandler& handler) { handler.RequestRewardedVideo(); }));
        break;
    case AdFormat::AppOpen:
        // No request waits for an app-open ad, so there is nothing to answer and a failure needs
        // no check of the flag.
        isAppOpenShowing = false;
        LogAppOpenFailure(false, info.adUnitId, error);
        LoadAppOpenAd();
        break;
    }
}

void NetworkAdHandler::OnHidden(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: AdsManager::OnProviderAdClosed(ProviderType(), AdType::Banner); break;
    case AdFormat::Interstitial:
        if (!std::exchange(isInterstitialShowing, false)) return;
        appOpenAdCanShow = false;
        if (Verbose()) Log::Info("[AdsManager]: Interstitial ad closed");
        AdsManager::OnProviderAdClosed(ProviderType(), AdType::Interstitial);
        // MaxAds has the answer come a moment after the close, AdMob immediately. In both cases
        // the close has been reported first.
        if (DelaysInterstitialAnswer())
            AdsManager::ExecuteInterstitialCallbackWithDelay(true);
        else
            AdsManager::ExecuteInterstitialCallback(true);
        // Reset at the close, so the time the ad was on screen does not count towards the wait for
        // the next interstitial.
        AdsManager::ResetInterstitialDelayTime();
        // The shown ad is used up, so the next one is fetched now to be ready when it is wanted.
        RequestInterstitial();
        break;
    case AdFormat::Rewarded:
        if (!std::exchange(isRewardedShowing, false)) return;
        // Closed before the reward: the request hears no. After the reward this answer is dropped.
        AdsManager::ExecuteRewardVideoCallback(false);
        appOpenAdCanShow = false;
        if (Verbose()) Log::Info("[AdsManager]: Rewarded video closed");
        AdsManager::OnProviderAdClosed(ProviderType(), AdType::RewardedVideo);
        AdsManager::ResetInterstitialDelayTime();
        RequestRewardedVideo();
        break;
    case AdFormat::AppOpen:
        if (!std::exchange(isAppOpenShowing, false)) return;
        if (Verbose()) Log::Info("[AdsManager]: App open ad closed.");
        LoadAppOpenAd();
        break;
    }
}

void NetworkAdHandler::OnRewardReceived(const std::string& label, int amount) {
    // A reward for a video that has already closed is ignored, as its request has had its answer.
    // The flag is only read here and stays up, because the close still has to be reported. In the
    // usual order the reward answers true, then OnHidden lowers the flag, has its false dropped,
    // and asks for the next video.
    if (!isRewardedShowing) return;
    Log::Info("[{}]: Reward received: {}, Amount: {}", logName, label, amount);
    AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::RewardedVideo);
    AdsManager::ExecuteRewardVideoCallback(true);
    if (Verbose()) Log::Info("[AdsManager]: Rewarded video completed");
    AdsManager::ResetInterstitialDelayTime();
}

// Clicks change no state and are only logged, so the whole method is skipped without verbose
// logging.
void NetworkAdHandler::OnClicked(AdFormat format) {
    if (!Verbose()) return;
    switch (format) {
    case AdFormat::Banner: Log::Info("[AdsManager]: Banner ad clicked"); break;
    case AdFormat::Interstitial: Log::Info("[AdsManager]: Interstitial ad clicked"); break;
    case AdFormat::Rewarded: Log::Info("[AdsManager]: Rewarded video clicked"); break;
    case AdFormat::AppOpen: Log::Info("[AdsManager]: App open ad clicked."); break;
    }
}

// Succeeds without waiting for the network: it is given an empty completion callback and
// done(true) is called before this method returns. A missing network is the one case reported as a
// failure.
void MaxAdsHandler::InitProviderAsync(InitCallback done) {
    network = FindNetwork();
    if (!network) {
        Log::Error("[MaxAdsHandler]: MaxAds SDK Initialization failed. Error: no mediation network");
        done(false);
        return;
    }
    const MaxAdsContainer& units = adsSettings->maxAdsContainer;
    network->Initialize({units.maxSdkKey, monetizationSettings->testDevices}, {});
    // Must come before the app-open load below, whose outcome is heard through this listener.
    Subscribe();
    if (units.useAppOpenAd) LoadAppOpenAd();
    Log::Info("[MaxAdsHandler]: MaxAds SDK Initialized.");
    done(true);
}

// Null both when the launch registers no ad networks and when it registers them without a
// mediation network.
std::shared_ptr<Platform::AdNetwork> MaxAdsHandler::FindNetwork() const {
    const auto* networks = Services::Find<Platform::AdNetworks>();
    return networks ? networks->mediation : nullptr;
}

// Banner, interstitial and rewarded revenue goes on to analytics. App-open revenue returns early
// and is only logged, and that only with verbose logging.
void MaxAdsHandler::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    switch (format) {
    case AdFormat::Banner: Log::Info("[AdsManager]: Banner ad paid {} USD", info.revenue); break;
    case AdFormat::Interstitial:
        Log::Info("[MaxAdsHandler]: Revenue paid for interstitial ad: {}", info.adUnitId);
        break;
    case AdFormat::Rewarded:
        Log::Info("[MaxAdsHandler]: Revenue paid for rewarded ad: {}", info.adUnitId);
        break;
    case AdFormat::AppOpen:
        if (Verbose())
            Log::Info("[AdsManager]: Revenue paid for app open ad: {}. Revenue: {}", info.adUnitId,
                      info.revenue);
        return;
    }
    if (format != AdFormat::Banner)
        Log::Info("Network: {}, Revenue: {}, Placement: {}", info.networkName, info.revenue, info.placement);
    LogAdRevenueToAnalytics(info);
}

void MaxAdsHandler::LogAppOpenFailure(bool whileLoading, const std::string& unit,
                                      const std::string& error) const {
    if (!Verbose()) return;
    if (whileLoading)
        Log::Error("[AdsManager]: App open ad failed to open with error: {}", error);
    else
        Log::Error("[AdsManager]: App open ad failed to display: {}. Error: {}", unit, error);
}

// Sends one payment to two places: the game's analytics and, where the launch provides it, the
// attribution service. A revenue of 0.012 goes to both as 0.012 with the currency USD; nothing is
// rounded or converted.
void MaxAdsHandler::LogAdRevenueToAnalytics(const AdInfo& info) {
    GameAnalyticsEvents::LogEvent("ad_impression", {{"ad_platform", std::string(MEDIATION_PLATFORM)},
                                                    {"ad_source", info.networkName},
                                                    {"ad_unit_name", info.adUnitId},
                                                    {"ad_format", info.format},
                                                    {"value", info.revenue},
                                                    {"currency", std::string(REVENUE_CURRENCY)}});
    if (auto* attribution = Services::Find<Platform::AttributionService>())
        attribution->TrackAdRevenue({.source = MEDIATION_PLATFORM,
                                     .revenue = info.revenue,
                                     .currency = REVENUE_CURRENCY,
                                     .network = info.networkName,
                                     .adUnit = info.adUnitId,
                                     .placement = info.placement});
}

void AdMobHandler::InitProviderAsync(InitCallback done) {
    network = FindNetwork();
    if (!network) {
        Log::Error("[AdMobHandler]: The mobile ads network could not start: there is none.");
        done(false);
        return;
    }
    const AdMobContainer& units = adsSettings->adMobContainer;
    // Set before the network starts and before a banner is requested, so that the first banner
    // already appears on the right edge. True means top; Bottom gives false.
    network->SetBannerAtTop(units.androidBannerID, units.bannerPosition == BannerPosition::Top);
    // Subscribed before the start, so that no event the network sends while starting is missed.
    Subscribe();
    // The start completes when the network reports its status, which it does from its own thread.
    network->Initialize({units.androidAppId, monetizationSettings->testDevices},
                        [provider = ProviderType(), serial = serial, done = std::move(done)](bool started) {
                            // Moves the result to the main thread before the handler is looked up.
                            // The provider and serial were copied when the start was requested, so
                            // the network's thread never touches the handler itself.
                            AdsManager::CallEventInMainThread([provider, serial, started, done] {
                                NetworkAdHandler* handler = Find(provider, serial);
                                // If the handler was replaced during the start, its completion
                                // callback is dropped with it and nobody is told the result.
                                if (!handler) return;
                                done(started);
                                // The app-open ad is requested only after a successful start,
                                // since until then the network may be unable to serve it.
                                if (started && handler->UsesAppOpenAd()) handler->LoadAppOpenAd();
                            });
                        });
}

std::shared_ptr<Platform::AdNetwork> AdMobHandler::FindNetwork() const {
    const auto* networks = Services::Find<Platform::AdNetworks>();
    return networks ? networks->mobileAds : nullptr;
}

// The network may still call an old ad ready, so its age is checked as well. The expiry starts at
// 0, which keeps this false until a load has been recorded. With 4 hours, an ad loaded at 10:00:00
// can be shown at 13:59:59 but not at 14:00:00.
bool AdMobHandler::IsAppOpenAdAvailable() const {
    return NetworkAdHandler::IsAppOpenAdAvailable() &&
           DateTime::UtcNow().ToUnixSeconds() < appOpenAdExpireTime;
}

// Runs on each app-open load, so a fresh ad restarts the full period. The time is kept in UTC
// seconds, which a change of time zone on the device does not shift.
void AdMobHandler::OnAppOpenAdLoaded() {
    appOpenAdExpireTime =
        DateTime::UtcNow().AddHours(adsSettings->adMobContainer.appOpenAdExpirationHoursTime).ToUnixSeconds();
}

// Load failures are written in any case, display failures only with verbose logging.
void AdMobHandler::LogAppOpenFailure(bool whileLoading, const std::string&, const std::string& error) const {
    if (whileLoading)
        Log::Error("[AdsManager]: App open ad failed to load with error: {}", error);
    else if (Verbose())
        Log::Error("[AdsManager]: App open ad failed to open with error: {}", error);
}

// Only writes to the log; unlike MaxAdsHandler it sends nothing to analytics or attribution.
// Interstitial and rewarded share the default line, which names the format as the network reports
// it.
void AdMobHandler::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    if (!Verbose()) return;
    switch (format) {
    case AdFormat::Banner:
        Log::Info("[AdsManager]: Banner ad paid {} {}", info.revenue, REVENUE_CURRENCY);
        break;
    case AdFormat::AppOpen:
        Log::Info("[AdsManager]: App open ad paid {} {}.", info.revenue, REVENUE_CURRENCY);
        break;
    default: Log::Info("[AdsManager]: {} ad paid {} {}", info.format, info.revenue, REVENUE_CURRENCY); break;
    }
}

} // namespace Pellio
