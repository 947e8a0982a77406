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

/// The numbers are those the settings store. `Dummy`, `AdMob` and `MaxAds` have handlers; a kind given
/// another provider is reported as selected but not active.
enum class AdProvider { Disable = 0, Dummy = 1, AdMob = 2, LegacyAds = 3, LevelPlay = 4, MaxAds = 5 };
ENUM_NAMES(AdProvider, Disable, Dummy, AdMob, LegacyAds, LevelPlay, MaxAds);

/// Where the consent form pretends the device is, in debug mode.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
ENUM_NAMES(DebugGeography, Disabled, EEA, NotEEA);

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

enum class BannerPlacementType { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3 };
ENUM_NAMES(BannerPlacementType, Banner, MediumRectangle, IABBanner, Leaderboard);

/// The ad unit ids of one network. Only the Android ids are read; the iOS ids are kept for that build.
struct NetworkAdUnits {
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;
    std::string androidAppOpenAdID;
    std::string iOSAppOpenAdID;
    bool useAppOpenAd = false;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    template <class Visitor>
    void UnitFields(Visitor& field) {
        field("androidBannerID", androidBannerID);
        field("iOSBannerID", iOSBannerID);
        field("androidInterstitialID", androidInterstitialID);
        field("iOSInterstitialID", iOSInterstitialID);
        field("androidRewardedVideoID", androidRewardedVideoID);
        field("iOSRewardedVideoID", iOSRewardedVideoID);
        field("androidAppOpenAdID", androidAppOpenAdID);
        field("iOSAppOpenAdID", iOSAppOpenAdID);
        field("useAppOpenAd", useAppOpenAd);
        field("bannerType", bannerType);
        field("bannerPosition", bannerPosition);
    }
};

/// The mediation network's key and units.
struct MaxAdsContainer : NetworkAdUnits {
    std::string maxSdkKey;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("maxSdkKey", maxSdkKey);
        UnitFields(field);
    }
};

/// The mobile-ads network's app ids and units; an app-open ad is kept for so many hours.
struct AdMobContainer : NetworkAdUnits {
    std::string androidAppId;
    std::string iosAppId;
    int appOpenAdExpirationHoursTime = 4;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("androidAppId", androidAppId);
        field("iosAppId", iosAppId);
        UnitFields(field);
        field("appOpenAdExpirationHoursTime", appOpenAdExpirationHoursTime);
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
    bool umpTagForUnderAgeOfConsent = false;
    bool umpDebugMode = false;
    DebugGeography umpDebugGeography = DebugGeography::Disabled;
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";

    AdMobContainer adMobContainer;
    MaxAdsContainer maxAdsContainer;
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
        field("umpTagForUnderAgeOfConsent", umpTagForUnderAgeOfConsent);
        field("umpDebugMode", umpDebugMode);
        field("umpDebugGeography", umpDebugGeography);
        field("isIDFAEnabled", isIDFAEnabled);
        field("trackingDescription", trackingDescription);
        field("adMobContainer", adMobContainer);
        field("maxAdsContainer", maxAdsContainer);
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
