#pragma once

// The game's one way to advertising. It decides for each interstitial request whether one may show (level,
// no-ads purchase, cooldowns, the callers' extra conditions, a loaded ad), shows rewarded videos, and
// hands every answer back on the main thread in the frame after it arrives.
//
// Invariant: every rewarded request gets exactly one answer, true only for an earned reward. A refusal
// answers false, through the main-thread list while the manager runs and at once while it does not; a
// second request replaces the first, which is then answered false.

#include "framework/save/save_object.h"
#include "monetisation/ads/ad_provider_handler.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

#include <map>
#include <memory>

namespace Pellio {

/// Record "advertisement_forced_ad": false once the player has bought the removal of ads. Banners and
/// interstitials stop for good; rewarded videos stay.
struct AdSave final : ISaveObject {
    static constexpr char NAME[] = "advertisement_forced_ad";

    bool isForcedAdEnabled = true;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("IsForcedAdEnabled", isForcedAdEnabled);
    }
};

class AdsManager {
public:
    using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr char FIRST_LAUNCH_PREFS[] = "FIRST_LAUNCH";

    /// Runs the manager's per-frame step: the main-thread list, then the automatic interstitial.
    class AdEventExecutor final : public Component {
    public:
        void EachFrame() override;
        void WhenPaused(bool isPaused) override;
    };

    /// Once per launch, after the save and the tween engine. `executorHost` is a scene object that lasts
    /// the whole launch; it gets the executor.
    static void Init(const MonetizationSettings& settings, GameObject& executorHost);
    static const AdsSettings* Settings();

    /// `level` is the 0-based index of the level about to be played.
    static void ShowInterstitial(AdvertisementCallback callback, int level, bool ignoreConditions);
    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions);
    static bool ShowInterstitialWithStatus(AdvertisementCallback callback, int level);

    /// The callback hears true once the reward was earned, false for anything else.
    static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage);

    static bool IsInterstitialLoaded();
    static bool IsRewardBasedVideoLoaded();
    static void RequestInterstitial();
    static void RequestRewardBasedVideo();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void EnableBanner();
    static void DisableBanner();

    static bool IsForcedAdEnabled();
    static void DisableForcedAd();

    static void ResetInterstitialDelayTime();
    static void SetInterstitialDelayTime(float seconds);
    static void SetInterstitialClosedTime();

    /// Seconds since the last interstitial closed.
    static int GetInterstitialClosedDelay();

    /// Runs on the main thread in the next frame; safe to call from any thread.
    static void CallEventInMainThread(SimpleCallback callback);

    static void ExecuteInterstitialCallback(bool result);
    static void ExecuteInterstitialCallbackWithDelay(bool result);
    static void ExecuteRewardVideoCallback(bool result);

    static void OnProviderAdLoaded(AdProvider provider, AdType type);
    static void OnProviderAdDisplayed(AdProvider provider, AdType type);
    static void OnProviderAdClosed(AdProvider provider, AdType type);
    static void OnProviderInitialized(AdProvider provider);

    /// Through the consent service, when the settings ask for consent: whether ads may be asked for, and
    /// whether the privacy options must be offered (0 unknown, 1 required, 2 not required).
    static bool CanRequestAds();
    static int GetConsentStatus();
    static void ResetConsentState();

    /// This platform asks no tracking permission.
    static int GetIDFAStatus() { return 0; }
    static bool IsIDFADetermined() { return true; }

    static AdProviderHandler* GetAdProvider(AdProvider provider);
    static bool IsModuleActive(AdProvider provider);
    static bool IsModuleInititalized(AdProvider provider);

    /// Whether a rewarded request is still waiting for its answer.
    static bool IsWaitingForRewardVideo();

    /// A full-screen ad is up.
    static bool IsFullScreenAdShowing();

    static Event<>& ForcedAdDisabled();
    static Event<AdProvider>& AdProviderInitialized();
    static Event<AdProvider, AdType>& AdLoaded();
    static Event<AdProvider, AdType>& AdDisplayed();
    static Event<AdProvider, AdType>& AdClosed();

    /// Extra conditions for an interstitial; the first that answers false refuses it.
    static std::vector<std::function<bool()>>& InterstitialConditions();

    /// Back to the state before `Init`.
    static void UnloadStatic();
};

} // namespace Pellio
