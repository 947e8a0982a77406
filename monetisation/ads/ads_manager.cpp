/*
 * Keeps the advertising state of a launch and stands between the game and the ad network handlers.
 * Init copies the settings, builds the handlers and runs the consent tasks one by one; after the
 * last, the selected handlers start in turn and the first ads are requested. A show request stores
 * its callback in the state, passes its checks and reaches the handler, straight away or after a
 * loading panel. Answers come back through the Execute methods into a locked list, which the
 * executor component drains in its frame step. Init must come first, and UnloadStatic resets the
 * state for another Init.
 */
#include "monetisation/ads/ads_manager.h"
#include "framework/language/language_utils.h"

#include "framework/save/save_controller.h"
#include "framework/startup/game_loading.h"
#include "framework/tween/tween.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/system_message.h"
#include "framework/utilities/coroutine_runner.h"
#include "monetisation/ads/ad_dummy_handler.h"
#include "monetisation/ads/network_ad_handler.h"
#include "monetisation/consent/consent_tasks.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/services/consent.h"

#include <mutex>

namespace Pellio {
namespace {

constexpr char DISABLED_WARNING[] = "[IAP Manager]: Mobile monetization is disabled!";
/// The string-table key of the toast for a video that cannot be shown.
constexpr char NETWORK_ERROR[] = "Network_error";
constexpr float FIRST_ADS_DELAY = 1;
constexpr float INTERSTITIAL_CALLBACK_DELAY = 0.5f;

// Reached by the static methods through State(). Once Init has succeeded, `settings` and `save`
// are both set until the unload, which lets code behind IsRunning() use them without a null test.
struct AdsState {
    // Owns the handlers. The map below and the delayed show callbacks hold raw pointers to them,
    // so both must be gone before the handlers are destroyed.
    std::vector<std::unique_ptr<AdProviderHandler>> adProviders;
    std::map<AdProvider, AdProviderHandler*> advertisingActiveModules;
    bool isModuleInitialized = false;
    MonetizationSettings monetizationSettings;
    const AdsSettings* settings = nullptr;
    AdSave* save = nullptr;

    // The game time up to which interstitials are held back, not the time of the last one. A reset
    // at 200 with a delay of 40 stores 240, and requests are refused until the clock has passed
    // 240.
    double lastInterstitialTime = 0;
    // Unix seconds in UTC, a different clock from the line above; 0 until an interstitial has
    // closed.
    int64_t interstitialClosedTime = 0;

    AdsManager::AdvertisementCallback rewardedVideoCallback;
    AdsManager::AdvertisementCallback interstitalCallback;
    // Kept apart from the callback because a request may come with an empty callback and still
    // counts as waiting.
    bool waitingForRewardVideoCallback = false;

    /// Appended to from any thread; drained on the main thread.
    std::mutex mainThreadLock;
    std::vector<SimpleCallback> mainThreadEvents;

    bool isFirstAdLoaded = false;
    bool isBannerActive = true;
    RoutineHandle firstAdsRoutine;
    TweenHandle delayTweenCase;
    bool isFullScreenAdShowing = false;

    Event<> forcedAdDisabled;
    Event<AdProvider> adProviderInitialized;
    Event<AdProvider, AdType> adLoaded;
    Event<AdProvider, AdType> adDisplayed;
    Event<AdProvider, AdType> adClosed;
    std::vector<std::function<bool()>> interstitialConditions;

    /// Consent and tracking tasks not yet handed to the loader, first first.
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
};

AdsState& State() {
    return Launch::State<AdsState>();
}

double Now() {
    return Time::GameTime();
}

void Verbose(std::string_view message) {
    if (Monetization::VerboseLogging()) Log::Info("{}", message);
}

bool IsRunning() {
    return Monetization::IsActive() && State().isModuleInitialized;
}

bool IsForcedAdOn() {
    return State().save && State().save->isForcedAdEnabled;
}

// Null for a provider the settings do not select, for Disable, and while the map is empty. The
// lookup uses find, as operator[] would insert a null handler that later loops would call.
AdProviderHandler* ActiveHandler(AdProvider provider) {
    const auto found = State().advertisingActiveModules.find(provider);
    return found == State().advertisingActiveModules.end() ? nullptr : found->second;
}

AdProviderHandler* StartedHandler(AdProvider provider) {
    AdProviderHandler* handler = ActiveHandler(provider);
    return handler && handler->IsInitialized() ? handler : nullptr;
}

/// Shows a full-screen ad after the blocking loading panel, if the settings ask for one.
void ShowAfterLoadingPanel(SimpleCallback show) {
    AdsState& state = State();
    KillActive(state.delayTweenCase);
    if (state.settings->loadingAdDuration <= 0) {
        show();
        return;
    }
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage(state.settings->loadingMessage);
    // No owner: the manager is static for the launch; a newer request or the unload kills the handle.
    state.delayTweenCase = Tween::DelayedCall(state.settings->loadingAdDuration, [show = std::move(show)] {
        SystemMessage::HideLoadingPanel();
        show();
    });
}

// Answers true when there is nothing more to do and false to be tried again. Every selected
// provider must have started before anything is requested: with rewarded videos on a started AdMob
// and banners on a MaxAds still starting, nothing is loaded yet.
bool LoadFirstAds() {
    AdsState& state = State();
    if (!state.isModuleInitialized) return false;
    if (state.isFirstAdLoaded) return true;
    for (const AdProvider provider :
         {state.settings->rewardedVideoType, state.settings->interstitialType, state.settings->bannerType})
        if (provider != AdProvider::Disable && !StartedHandler(provider)) return false;
    if (state.settings->rewardedVideoType != AdProvider::Disable) AdsManager::RequestRewardBasedVideo();
    if (state.settings->interstitialType != AdProvider::Disable && IsForcedAdOn())
        AdsManager::RequestInterstitial();
    state.isFirstAdLoaded = true;
    return true;
}

Routine LoadFirstAdsRoutine() {
    co_await WaitForSeconds(FIRST_ADS_DELAY);
    // The waits grow by a second each time. After the first second come a try, a wait of 1, a try,
    // a wait of 2 and so on up to 30, so the routine gives up after 31 tries and 466 seconds of
    // waiting in all.
    for (int attempts = 0; !LoadFirstAds(); ++attempts) {
        if (attempts >= AdsManager::INIT_ATTEMPTS_AMOUNT) co_return;
        co_await WaitForSeconds(static_cast<float>(attempts + 1));
    }
    Verbose("[AdsManager]: First ads have loaded!");
}

void TryToLoadFirstAds() {
    AdsState& state = State();
    if (state.firstAdsRoutine.IsRunning()) return;
    Log::Info("[AdsManager]: Loading first ads..");
    // No owner: the first loads belong to the launch, not to a scene; the handle keeps a second one out.
    state.firstAdsRoutine = Tween::InvokeCoroutine(LoadFirstAdsRoutine());
}

/// Starts the active handlers one after another, each once the one before has answered.
void InitializeModules(std::vector<AdProvider> providers, size_t next, bool loadAds) {
    if (next == providers.size()) {
        if (loadAds) TryToLoadFirstAds();
        return;
    }
    const AdProvider provider = providers[next];
    AdProviderHandler* handler = ActiveHandler(provider);
    // The unload empties the map, so a chain still waiting for an answer at that time ends here.
    if (!handler) return;
    Log::Info("[AdsManager]: {} is trying to initialize!", EnumName(provider));
    handler->InitAsync([providers = std::move(providers), next, loadAds, provider](bool started) mutable {
        if (started) {
            if (Monetization::VerboseLogging())
                Log::Info("[AdsManager]: {} initialized successfully.", EnumName(provider));
        } else {
            Log::Error("[AdsManager]: {} failed to initialize.", EnumName(provider));
        }
        // Reached after a failure as well, so one provider that cannot start does not keep the
        // others from starting.
        InitializeModules(std::move(providers), next + 1, loadAds);
    });
}

// Takes the keys as a list first, since the chain may outlast the map's contents. The map is
// ordered, so providers start in the order of their enum values.
void InitializeModules(bool loadAds) {
    std::vector<AdProvider> providers;
    for (const auto& entry : State().advertisingActiveModules) providers.push_back(entry.first);
    InitializeModules(std::move(providers), 0, loadAds);
}

// The list must not be empty; both callers test that first. Taking from the front keeps the order
// in which Init added the tasks.
std::shared_ptr<LoadingTask> TakeNextTask() {
    auto& tasks = State().loadingTasks;
    std::shared_ptr<LoadingTask> task = tasks.front();
    tasks.erase(tasks.begin());
    return task;
}

/// A failed task keeps every provider off until the next launch; the loading itself goes on.
void LoadingTaskCompleted(LoadingTask::CompleteStatus status) {
    AdsState& state = State();
    if (status == LoadingTask::CompleteStatus::Failed || !state.isModuleInitialized) return;
    if (!state.loadingTasks.empty()) {
        GameLoading::AddTask(TakeNextTask());
        return;
    }
    // With no task left, the handlers are started from the executor's frame step, not from inside
    // the task's completion.
    AdsManager::CallEventInMainThread([] {
        if (State().settings) InitializeModules(State().settings->loadAdsOnStart);
    });
}

/// The interstitial gate, after the level check. Answers false for a refusal and true once one shows.
bool PassInterstitialGate(bool ignoreConditions) {
    // Reads `save` and `settings` unchecked, so callers must have passed IsRunning().
    // `ignoreConditions` lifts the cooldown and the extra conditions only; the no-ads purchase and
    // the need for a loaded ad still hold.
    AdsState& state = State();
    if (!state.save->isForcedAdEnabled) return false;
    AdProviderHandler* handler = ActiveHandler(state.settings->interstitialType);
    if (!handler) return false;
    if (!ignoreConditions) {
        if (Monetization::VerboseLogging())
            Log::Info("[AdsManager]: Interstitial Time: {}; Time: {}", state.lastInterstitialTime, Now());
        // The end of the cooldown itself still refuses: with 240 stored, 240 is too early and
        // 240.1 passes.
        if (state.lastInterstitialTime >= Now()) return false;
        if (!state.interstitialConditions.empty()) {
            bool result = true;
            for (const auto& condition : state.interstitialConditions) {
                // An empty function counts as agreement. The first refusal ends the loop, so later
                // conditions are not called.
                if (condition && !condition()) {
                    result = false;
                    break;
                }
            }
            if (Monetization::VerboseLogging())
                Log::Info("[AdsManager]: Extra condition interstitial state: {}", result ? "True" : "False");
            if (!result) return false;
        }
    }
    if (!handler->IsInitialized() || !handler->IsInterstitialLoaded()) return false;
    // The callback is read from the state when the ad is shown, not when it is requested. The raw
    // handler pointer stays valid because the unload kills the delay before the handlers are
    // destroyed.
    ShowAfterLoadingPanel([handler] { handler->ShowInterstitial(State().interstitalCallback); });
    return true;
}

// The three public interstitial calls end here. True means the ad was passed to its handler or
// waits behind the loading panel. False means a refusal, and the callback, if there is one, hears
// false at once or through the main-thread list.
bool RequestInterstitialAd(AdsManager::AdvertisementCallback callback, std::optional<int> level,
                           bool ignoreConditions) {
    AdsState& state = State();
    // A request still waiting is answered before it is replaced, so that none goes unanswered.
    if (state.interstitalCallback) AdsManager::ExecuteInterstitialCallback(false);
    state.interstitalCallback = std::move(callback);
    // While the manager does not run its main-thread list is not drained, so the answer comes at once.
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        // The slot is emptied before the call, so a callback that makes a new request finds it
        // free and its request is not wiped afterwards.
        if (auto answer = std::exchange(state.interstitalCallback, {})) answer(false);
        return false;
    }
    // With a minimum of 3, levels 0 to 2 are refused and 3 goes on. `ignoreConditions` does not
    // lift this check; a request without a level skips it.
    if (level && *level < state.settings->minLevelsForFirstInterstitial) {
        Log::Warning("{}", DISABLED_WARNING);
        AdsManager::ExecuteInterstitialCallback(false);
        return false;
    }
    if (PassInterstitialGate(ignoreConditions)) return true;
    AdsManager::ExecuteInterstitialCallback(false);
    return false;
}

} // namespace

void AdsManager::AdEventExecutor::EachFrame() {
    AdsState& state = State();
    if (!state.isModuleInitialized) return;
    // Entries added while the list runs also run in this frame.
    for (;;) {
        std::vector<SimpleCallback> events;
        {
            // The lock covers only the swap. Entries run without it because they may call
            // CallEventInMainThread, which locks the same non-recursive mutex and would deadlock.
            std::scoped_lock lock(state.mainThreadLock);
            events.swap(state.mainThreadEvents);
        }
        // Only an empty list ends the loop, so an entry must not queue itself again without end;
        // the frame would never finish.
        if (events.empty()) break;
        for (const SimpleCallback& event : events)
            if (event) event();
    }
    if (state.settings->autoShowInterstitial && state.lastInterstitialTime < Now()) {
        ShowInterstitial(nullptr, false);
        // The delay restarts even when the request was refused, so the next automatic try comes
        // after a full showing delay, not in the next frame.
        ResetInterstitialDelayTime();
    }
}

void AdsManager::AdEventExecutor::WhenPaused(bool isPaused) {
    // The app's own pause notice stands for the networks' foreground notifier.
    for (const auto& [provider, handler] : State().advertisingActiveModules)
        handler->OnAppForegroundChanged(!isPaused);
}

void AdsManager::Init(const MonetizationSettings& monetizationSettings, GameObject& executorHost) {
    AdsState& state = State();
    if (state.isModuleInitialized) {
        Log::Warning("[AdsManager]: Module already exists!");
        return;
    }
    state.isModuleInitialized = true;
    state.isFirstAdLoaded = false;
    state.monetizationSettings = monetizationSettings;
    state.settings = &state.monetizationSettings.adsSettings;
    state.save = SaveController::GetSaveObject<AdSave>(AdSave::NAME);
    if (!state.save) {
        Log::Error("[AdsManager]: Settings don't exist!");
        state.isModuleInitialized = false;
        return;
    }

    state.adProviders.clear();
    // All three are built whatever the settings say; only the selected ones reach the active map
    // below.
    state.adProviders.push_back(std::make_unique<AdDummyHandler>(AdProvider::Dummy));
    state.adProviders.push_back(std::make_unique<AdMobHandler>(AdProvider::AdMob));
    state.adProviders.push_back(std::make_unique<MaxAdsHandler>(AdProvider::MaxAds));

    // Only the key's presence counts. The first launch takes its own start delay and writes the
    // key, so later launches take the other branch.
    if (Preferences::HasKey(FIRST_LAUNCH_PREFS)) {
        state.lastInterstitialTime = Now() + state.settings->interstitialStartDelay;
    } else {
        state.lastInterstitialTime = Now() + state.settings->interstitialFirstStartDelay;
        Preferences::SetInt(FIRST_LAUNCH_PREFS, 1);
    }

    // A host that ran the manager before its unload keeps its one executor.
    if (!executorHost.GetComponent<AdEventExecutor>()) executorHost.AddComponent<AdEventExecutor>();

    const AdsSettings& settings = *state.settings;
    const auto isUsed = [&settings](AdProvider provider) {
        return provider == settings.bannerType || provider == settings.interstitialType ||
               provider == settings.rewardedVideoType;
    };
    for (const auto& handler : state.adProviders) {
        const AdProvider provider = handler->ProviderType();
        if (!Monetization::IsActive() || provider == AdProvider::Disable || !isUsed(provider)) continue;
        handler->LinkSettings(state.monetizationSettings);
        state.advertisingActiveModules[provider] = handler.get();
    }

    if (Monetization::VerboseLogging()) {
        const std::pair<const char*, AdProvider> kinds[] = {{"Banner", settings.bannerType},
                                                            {"Interstitial", settings.interstitialType},
                                                            {"Rewarded Video", settings.rewardedVideoType}};
        for (const auto& [kind, provider] : kinds)
            if (provider != AdProvider::Disable && !ActiveHandler(provider))
                Log::Warning("[AdsManager]: {} type ({}) is selected, but isn't active!", kind,
                             EnumName(provider));
    }

    state.loadingTasks.clear();
    if (settings.isUMPEnabled)
        state.loadingTasks.push_back(std::make_shared<UMPLoadingTask>(monetizationSettings));
    if (settings.isIDFAEnabled)
        state.loadingTasks.push_back(std::make_shared<IDFALoadingTask>(monetizationSettings));
    // Subscribed before the first task is handed over, so that no completion can be missed.
    for (const auto& task : state.loadingTasks) task->OnTaskCompleted.Add(LoadingTaskCompleted);
    if (state.loadingTasks.empty()) {
        InitializeModules(settings.loadAdsOnStart);
        return;
    }
    GameLoading::AddTask(TakeNextTask());
}

const AdsSettings* AdsManager::Settings() {
    return State().settings;
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, int level, bool ignoreConditions) {
    RequestInterstitialAd(std::move(callback), level, ignoreConditions);
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
    RequestInterstitialAd(std::move(callback), std::nullopt, ignoreConditions);
}

bool AdsManager::ShowInterstitialWithStatus(AdvertisementCallback callback, int level) {
    return RequestInterstitialAd(std::move(callback), level, false);
}

// Neither the no-ads purchase nor the interstitial cooldown is looked at.
void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
    AdsState& state = State();
    // A request still waiting is answered before it is replaced, so that none goes unanswered.
    if (state.waitingForRewardVideoCallback) ExecuteRewardVideoCallback(false);
    state.rewardedVideoCallback = std::move(callback);
    // Set before the checks, since ExecuteRewardVideoCallback does nothing while it is false and
    // the refusals below would go unanswered.
    state.waitingForRewardVideoCallback = true;

    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        state.waitingForRewardVideoCallback = false;
        if (auto answer = std::exchange(state.rewardedVideoCallback, {})) answer(false);
        return;
    }
    AdProviderHandler* handler = StartedHandler(state.settings->rewardedVideoType);
    if (!handler || !handler->IsRewardedVideoLoaded()) {
        ExecuteRewardVideoCallback(false);
        if (showErrorMessage)
            SystemMessage::ShowMessage(LanguageUtils::GetLocaleString(NETWORK_ERROR),
                                       SystemMessage::DEFAULT_DURATION);
        return;
    }
    ShowAfterLoadingPanel([handler] { handler->ShowRewardedVideo(State().rewardedVideoCallback); });
}

bool AdsManager::IsInterstitialLoaded() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return false;
    }
    // Leaves the cooldown, the level and the extra conditions out, so true does not promise that a
    // request will pass.
    AdProviderHandler* handler = ActiveHandler(State().settings->interstitialType);
    return IsForcedAdOn() && handler && handler->IsInterstitialLoaded();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return false;
    }
    AdProviderHandler* handler = StartedHandler(State().settings->rewardedVideoType);
    return handler && handler->IsRewardedVideoLoaded();
}

void AdsManager::RequestInterstitial() {
    if (!IsRunning() || !IsForcedAdOn()) return;
    AdProviderHandler* handler = StartedHandler(State().settings->interstitialType);
    if (handler && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

// Unlike RequestInterstitial, this goes on after the no-ads purchase, since rewarded videos stay.
void AdsManager::RequestRewardBasedVideo() {
    if (!IsRunning()) return;
    AdProviderHandler* handler = StartedHandler(State().settings->rewardedVideoType);
    if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

void AdsManager::ShowBanner() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return;
    }
    if (!State().isBannerActive || !IsForcedAdOn()) return;
    if (AdProviderHandler* handler = StartedHandler(State().settings->bannerType)) handler->ShowBanner();
}

// Leaves `isBannerActive` alone, so a later ShowBanner can bring the banner back; DisableBanner
// keeps it away until EnableBanner.
void AdsManager::HideBanner() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return;
    }
    if (AdProviderHandler* handler = StartedHandler(State().settings->bannerType)) handler->HideBanner();
}

// Does not test for the no-ads purchase: DisableForcedAd calls this after it has cleared that
// flag.
void AdsManager::DestroyBanner() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return;
    }
    if (AdProviderHandler* handler = StartedHandler(State().settings->bannerType)) handler->DestroyBanner();
}

void AdsManager::EnableBanner() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return;
    }
    State().isBannerActive = true;
    ShowBanner();
}

void AdsManager::DisableBanner() {
    if (!IsRunning()) {
        Log::Warning("{}", DISABLED_WARNING);
        return;
    }
    State().isBannerActive = false;
    HideBanner();
}

bool AdsManager::IsForcedAdEnabled() {
    return IsForcedAdOn();
}

void AdsManager::DisableForcedAd() {
    AdsState& state = State();
    if (!IsForcedAdOn()) return;
    Log::Info("[Ads Manager]: Banners and interstitials are disabled!");
    // Cleared before the event, so listeners that ask IsForcedAdEnabled already get false.
    state.save->isForcedAdEnabled = false;
    // The banner's strip is given back to the pages.
    NotchSaveArea::Refresh(true);
    state.forcedAdDisabled.Raise();
    DestroyBanner();
}

void AdsManager::ResetInterstitialDelayTime() {
    if (State().settings) State().lastInterstitialTime = Now() + State().settings->interstitialShowingDelay;
}

// Replaces the current hold rather than adding to it, so it can shorten it too: 10 seconds set at
// 200 turn a stored 240 into 210.
void AdsManager::SetInterstitialDelayTime(float seconds) {
    State().lastInterstitialTime = Now() + seconds;
}

void AdsManager::SetInterstitialClosedTime() {
    State().interstitialClosedTime = DateTime::UtcNow().ToUnixSeconds();
}

int AdsManager::GetInterstitialClosedDelay() {
    // Before any interstitial has closed, the stored 0 makes this the full Unix time, which reads
    // as very long ago.
    return static_cast<int>(DateTime::UtcNow().ToUnixSeconds() - State().interstitialClosedTime);
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    if (!callback) return;
    AdsState& state = State();
    std::scoped_lock lock(state.mainThreadLock);
    state.mainThreadEvents.push_back(std::move(callback));
}

// Does nothing when no callback waits. The exchange empties the slot, so a second answer to the
// same request is dropped.
void AdsManager::ExecuteInterstitialCallback(bool result) {
    // The answer goes to the request that was current when it came, not to a later one.
    if (auto callback = std::exchange(State().interstitalCallback, {}))
        CallEventInMainThread([callback = std::move(callback), result] { callback(result); });
}

void AdsManager::ExecuteInterstitialCallbackWithDelay(bool result) {
    CoroutineRunner::CallAfterRealSeconds(INTERSTITIAL_CALLBACK_DELAY,
                                          [result] { ExecuteInterstitialCallback(result); });
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    AdsState& state = State();
    // Lets one answer through per request: if true for an earned reward is followed by false for
    // the closing, the false stops here.
    if (!state.waitingForRewardVideoCallback) return;
    state.waitingForRewardVideoCallback = false;
    if (auto callback = std::exchange(state.rewardedVideoCallback, {}))
        CallEventInMainThread([callback = std::move(callback), result] { callback(result); });
    if (Monetization::VerboseLogging())
        Log::Info("[AdsManager]: Reward received: {}", result ? "True" : "False");
}

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) {
    State().adLoaded.Raise(provider, type);
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
    // Rewarded videos count here as well as interstitials, so watching one also puts off the next
    // interstitial.
    if (type != AdType::Banner) {
        State().isFullScreenAdShowing = true;
        ResetInterstitialDelayTime();
    }
    State().adDisplayed.Raise(provider, type);
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
    if (type != AdType::Banner) {
        State().isFullScreenAdShowing = false;
        // Restarted on closing too, so that the time the ad was on screen does not use up the
        // cooldown.
        ResetInterstitialDelayTime();
    }
    // Stamped before the event, so a listener asking GetInterstitialClosedDelay gets the time
    // since this closing.
    if (type == AdType::Interstitial) SetInterstitialClosedTime();
    State().adClosed.Raise(provider, type);
}

void AdsManager::OnProviderInitialized(AdProvider provider) {
    State().adProviderInitialized.Raise(provider);
}

// False also when the settings leave UMP off or no consent service is found, so false alone is no
// proof that the player refused.
bool AdsManager::CanRequestAds() {
    const ConsentService* consent = Services::Find<ConsentService>();
    if (!State().settings || !State().settings->isUMPEnabled || !consent) {
        if (Monetization::VerboseLogging())
            Log::Info("[AdsManager]: UMP is disabled in Monetization Settings!");
        return false;
    }
    return consent->CanRequestAds();
}

int AdsManager::GetConsentStatus() {
    const ConsentService* consent = Services::Find<ConsentService>();
    if (!State().settings || !State().settings->isUMPEnabled || !consent) {
        if (Monetization::VerboseLogging())
            Log::Info("[AdsManager]: UMP is disabled in Monetization Settings!");
        return 0;
    }
    // The service's enum is passed on as its number, so its values must keep to the numbering
    // given in the header.
    return static_cast<int>(consent->PrivacyOptionsRequirementStatus());
}

void AdsManager::ResetConsentState() {
    ConsentService* consent = Services::Find<ConsentService>();
    if (!State().settings || !State().settings->isUMPEnabled || !consent) {
        if (Monetization::VerboseLogging())
            Log::Info("[AdsManager]: UMP is disabled in Monetization Settings!");
        return;
    }
    consent->Reset();
}

// Searches all handlers built by Init, so it also finds one the settings do not select;
// IsModuleActive tells the two apart.
AdProviderHandler* AdsManager::GetAdProvider(AdProvider provider) {
    for (const auto& handler : State().adProviders)
        if (handler->ProviderType() == provider) return handler.get();
    return nullptr;
}

bool AdsManager::IsModuleActive(AdProvider provider) {
    return ActiveHandler(provider) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdProvider provider) {
    return StartedHandler(provider) != nullptr;
}

// Turns false when the answer is queued, which is before the callback has run.
bool AdsManager::IsWaitingForRewardVideo() {
    return State().waitingForRewardVideoCallback;
}

bool AdsManager::IsFullScreenAdShowing() {
    return State().isFullScreenAdShowing;
}

// Listeners may subscribe before Init, which leaves the events alone, but the unload clears them
// and they must subscribe again.
Event<>& AdsManager::ForcedAdDisabled() {
    return State().forcedAdDisabled;
}

Event<AdProvider>& AdsManager::AdProviderInitialized() {
    return State().adProviderInitialized;
}

Event<AdProvider, AdType>& AdsManager::AdLoaded() {
    return State().adLoaded;
}

Event<AdProvider, AdType>& AdsManager::AdDisplayed() {
    return State().adDisplayed;
}

Event<AdProvider, AdType>& AdsManager::AdClosed() {
    return State().adClosed;
}

// Callers change the list directly. A condition must not do so while it is being asked, as the
// gate is then looping over this vector.
std::vector<std::function<bool()>>& AdsManager::InterstitialConditions() {
    return State().interstitialConditions;
}

void AdsManager::UnloadStatic() {
    AdsState& state = State();
    state.firstAdsRoutine.Stop();
    KillActive(state.delayTweenCase);
    // Moved to a local, so the handlers are destroyed when the function ends, after the reset.
    // Anything their destructors call in the manager then finds it unloaded.
    std::vector<std::unique_ptr<AdProviderHandler>> handlers = std::move(state.adProviders);
    {
        std::scoped_lock lock(state.mainThreadLock);
        state.mainThreadEvents.clear();
    }
    state.advertisingActiveModules.clear();
    state.isModuleInitialized = false;
    state.settings = nullptr;
    state.save = nullptr;
    state.lastInterstitialTime = 0;
    state.interstitialClosedTime = 0;
    // Waiting requests are dropped without an answer here, as are the answers in the list cleared
    // above.
    state.rewardedVideoCallback = {};
    state.interstitalCallback = {};
    state.waitingForRewardVideoCallback = false;
    state.isFirstAdLoaded = false;
    state.isBannerActive = true;
    state.isFullScreenAdShowing = false;
    state.forcedAdDisabled.Clear();
    state.adProviderInitialized.Clear();
    state.adLoaded.Clear();
    state.adDisplayed.Clear();
    state.adClosed.Clear();
    state.interstitialConditions.clear();
    state.loadingTasks.clear();
}

} // namespace Pellio
