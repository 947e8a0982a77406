#pragma once

// The authored values of advertising: which provider serves each kind of ad, and the rules for when an
// interstitial may interrupt. Read from data/monetization.json.

#include "framework/common.h"
#include "monetisation/iap/iap_settings.h"
#include "platform/core/enum_names.h"

#include <string>
#include <vector>

namespace Pellio {

enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
ENUM_NAMES(AdType, Banner, Interstitial, RewardedVideo);

/// The numbers are those the settings store. Only `Dummy` is served on this platform; a kind given any
/// other provider is reported as selected but not active.
enum class AdProvider { Disable = 0, Dummy = 1, AdMob = 2, LegacyAds = 3, LevelPlay = 4, MaxAds = 5 };
ENUM_NAMES(AdProvider, Disable, Dummy, AdMob, LegacyAds, LevelPlay, MaxAds);

enum class BannerPosition { Bottom = 0, Top = 1 };
ENUM_NAMES(BannerPosition, Bottom, Top);

/// The test ads' one setting.
struct AdDummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("bannerPosition", bannerPosition);
    }
};

struct AdsSettings {
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    bool loadAdsOnStart = true;

    /// The lowest 0-based level index at which a level-bound interstitial may show.
    int minLevelsForFirstInterstitial = 5;

    /// Seconds of play before the first interstitial, on the very first launch and on later ones.
    float interstitialFirstStartDelay = 40;
    float interstitialStartDelay = 40;

    /// Seconds after any full-screen ad before the next interstitial.
    float interstitialShowingDelay = 30;
    bool autoShowInterstitial = false;

    /// Seconds of a blocking "loading" panel before a full-screen ad; 0 for none.
    float loadingAdDuration = 0;
    std::string loadingMessage = "Ad is loading..";

    /// Whether start-up asks for consent and for tracking before any provider starts.
    bool isUMPEnabled = true;
    bool isIDFAEnabled = false;

    AdDummyContainer dummyContainer;

    bool IsDummyEnabled() const {
        return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
               rewardedVideoType == AdProvider::Dummy;
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("bannerType", bannerType);
        field("interstitialType", interstitialType);
        field("rewardedVideoType", rewardedVideoType);
        field("loadAdsOnStart", loadAdsOnStart);
        field("minLevelsForFirstInterstitial", minLevelsForFirstInterstitial);
        field("interstitialFirstStartDelay", interstitialFirstStartDelay);
        field("interstitialStartDelay", interstitialStartDelay);
        field("interstitialShowingDelay", interstitialShowingDelay);
        field("autoShowInterstitial", autoShowInterstitial);
        field("loadingAdDuration", loadingAdDuration);
        field("loadingMessage", loadingMessage);
        field("isUMPEnabled", isUMPEnabled);
        field("isIDFAEnabled", isIDFAEnabled);
        field("dummyContainer", dummyContainer);
    }
};

struct MonetizationSettings {
    AdsSettings adsSettings;
    IAPSettings iapSettings;
    bool isModuleActive = true;

    /// Writes the chatter of advertising to the log.
    bool verboseLogging = false;
    bool debugMode = false;
    std::vector<std::string> testDevices;
    std::string privacyLink;
    std::string termsOfUseLink;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("adsSettings", adsSettings);
        field("iapSettings", iapSettings);
        field("isModuleActive", isModuleActive);
        field("verboseLogging", verboseLogging);
        field("debugMode", debugMode);
        field("testDevices", testDevices);
        field("privacyLink", privacyLink);
        field("termsOfUseLink", termsOfUseLink);
    }
};

/// Whether the game sells and advertises at all, as the settings of this launch say.
class Monetization {
public:
    static void Init(const MonetizationSettings& settings);

    static bool IsActive();
    static bool DebugMode();
    static bool VerboseLogging();

    /// Null before `Init`.
    static const MonetizationSettings* Settings();
    static const AdsSettings* GetAdsSettings();
};

} // namespace Pellio
