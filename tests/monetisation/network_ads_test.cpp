/*
 * Drives the ads manager against local networks that answer from their own thread, one launch per
 * provider. NetworkGame starts the player, then tears the ads down and sets them up again with
 * every ad type served by the chosen provider. From there a test alternates between letting the
 * network deliver and running a frame, because an answer takes effect only in the frame that
 * handles it. The tests count loads on the network, read what the callbacks heard and look for log
 * lines, covering shows, double answers, refusals, retries and a stalled network.
 */
#include "framework/startup/initializer.h"
#include "monetisation/ads/ad_network_canvas.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/json.h"
#include "platform/desktop/local_ad_network.h"
#include "platform/services/crash_reporting.h"
#include "scenes/pages/ad_network_canvas.h"
#include "tests/player/player.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Platform::AdFormat;
using Platform::LocalAdNetwork;

// Kept as a separate base and listed before Player, so that both networks already exist when
// Player's constructor receives the launch hook that hands them out.
struct Networks {
    std::shared_ptr<LocalAdNetwork> mediation = std::make_shared<LocalAdNetwork>("MEDIATION", 0ms);
    std::shared_ptr<LocalAdNetwork> mobileAds = std::make_shared<LocalAdNetwork>("MOBILE ADS", 0ms);
};

/// The shipped game with every kind of ad served by one outside network, whose answers come from its own
/// thread.
class NetworkGame : public Networks, public Player {
public:
    // adjust changes the ad settings before anything reads them; prepare acts on the game once the
    // old ads are unloaded but before the new ones start. The provider member is set only after
    // Player is built, so the launch hook must not call Network().
    explicit NetworkGame(AdProvider provider, std::function<void(AdsSettings&)> adjust = {},
                         std::function<void(NetworkGame&)> prepare = {})
        : Player({.beforeLaunch =
                      [this] {
                          // The service gets copies of the same shared pointers, so what a test
                          // sets through Network() acts on the very networks the game talks to.
                          Services::Provide<AdNetworks>(
                              std::make_shared<AdNetworks>(AdNetworks{mediation, mobileAds}));
                      }}),
          provider(provider) {
        MonetizationSettings settings = LoadData<MonetizationSettings>("monetization.json");
        AdsSettings& ads = settings.adsSettings;
        ads.bannerType = ads.interstitialType = ads.rewardedVideoType = provider;
        if (adjust) adjust(ads);
        // Consent was asked at the launch; a loading that is over would never run its task again.
        ads.isUMPEnabled = false;
        // The launch above has already started ads with its own settings; they must go before the
        // manager can be started with these.
        AdsManager::UnloadStatic();
        Monetization::Init(settings);
        // Init below may ask for an ad straight away, so a failure to simulate or a service to
        // replace has to be in place by now.
        if (prepare) prepare(*this);
        AdNetworkCanvas::CreateObject(UIPrefab("[AD NETWORK CANVAS]", Scenes::BuildAdNetworkCanvas));
        AdsManager::Init(settings, *Initializer::InitializerObject());
        Settle();
    }

    /// Runs frames, each after the network has delivered, until the condition holds.
    bool SettleUntil(const std::function<bool()>& condition, Seconds limit) {
        // The limit counts frames times frameTime, not real time, so a slow network thread cannot
        // use it up. The condition is tested before a frame runs, so one that already holds costs
        // no frame.
        for (Seconds waited{}; waited < limit; waited += frameTime) {
            if (condition()) return true;
            Settle(1);
        }
        // Looks once more, at the state the last frame left behind.
        return condition();
    }

    // Whatever is not MaxAds gets the mobile-ads network, so a game built here should use one of
    // the two PROVIDERS.
    LocalAdNetwork& Network() { return provider == AdProvider::MaxAds ? *mediation : *mobileAds; }

    /// Lets the network deliver what it has, then runs the frame that handles it.
    void Settle(int rounds = 2) {
        // Two rounds are the default because handling one answer may make a new request: the first
        // frame handles what was pending, the second what that frame asked for.
        for (int i = 0; i < rounds; ++i) {
            Network().Answers().WaitUntilIdle();
            Frame();
        }
    }

    AdProvider provider;
};

// Collects what a callback is told, in order, so that a missing or a second answer shows as a
// wrong length. The callback keeps a pointer to this object, which must therefore outlive the ad
// it is passed to.
struct Answers {
    std::vector<bool> heard;
    AdsManager::AdvertisementCallback Record() {
        return [this](bool result) { heard.push_back(result); };
    }
};

constexpr AdProvider PROVIDERS[] = {AdProvider::MaxAds, AdProvider::AdMob};

TEST(NetworkAdThreads, EachRewardedRequestHearsOneAnswerEvenWhenTheNetworkAnswersTwice) {
    for (const AdProvider provider : PROVIDERS) {
        SCOPED_TRACE(EnumName(provider));
        NetworkGame game(provider);
        game.Wait(1.5s); // the first ads are asked for a second after start
        game.Settle();

        struct Case {
            Seconds watched;
            bool twice;
            bool reward;
        };
        // Six seconds watched earn the reward, one or two do not. All four cases share one launch,
        // so each after the first also proves that a video was loaded again after the previous
        // close.
        for (const Case& test :
             {Case{6s, false, true}, Case{2s, false, false}, Case{6s, true, true}, Case{1s, true, false}}) {
            SCOPED_TRACE(testing::Message() << test.watched.count() << " s watched, twice " << test.twice);
            game.Network().Answers().SetAnswerTwice(test.twice);
            ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
            Answers answers;
            AdsManager::ShowRewardBasedVideo(answers.Record(), true);
            game.Settle();
            ASSERT_TRUE(game.Sees("Network Ad"));
            EXPECT_TRUE(AdsManager::IsFullScreenAdShowing());
            game.Wait(test.watched);
            game.Settle();
            game.Tap("Close Button");
            // The extra round gives a duplicate answer frames in which to reach the callback,
            // where it would make heard two entries long.
            game.Settle(3);
            EXPECT_FALSE(game.Sees("Network Ad"));
            EXPECT_FALSE(AdsManager::IsFullScreenAdShowing());
            EXPECT_EQ(answers.heard, std::vector<bool>{test.reward});
            game.Wait(1s); // the next video has been asked for after the close
            game.Settle();
        }
    }
}

TEST(NetworkAdThreads, InterstitialsAndBannersShowOnTheNetworkPanelAndAnswerOnClose) {
    for (const AdProvider provider : PROVIDERS) {
        SCOPED_TRACE(EnumName(provider));
        NetworkGame game(provider);
        game.Wait(41s);
        game.Settle();

        AdsManager::ShowBanner();
        game.Settle(3);
        EXPECT_TRUE(game.Sees("Network Banner"));
        AdsManager::HideBanner();
        game.Frame();
        EXPECT_FALSE(game.Sees("Network Banner"));

        Answers answers;
        // Read before the show, so that the comparison at the end counts only the load that
        // follows the close.
        const int loads = game.Network().LoadCount(AdFormat::Interstitial);
        AdsManager::ShowInterstitial(answers.Record(), 99, false);
        game.Settle();
        ASSERT_TRUE(game.Sees("Network Ad"));
        game.Tap("Close Button");
        game.Settle();
        // The mediation network answers half a second after the close; both load the next one.
        if (provider == AdProvider::MaxAds) {
            EXPECT_TRUE(answers.heard.empty());
            game.Wait(0.6s);
        }
        EXPECT_EQ(answers.heard, std::vector<bool>{true});
        EXPECT_EQ(game.Network().LoadCount(AdFormat::Interstitial), loads + 1);
    }
}

TEST(NetworkAdThreads, ARefusedInterstitialOrVideoRequestIsRecordedWithTheCrashReportingService) {
    struct Recorder final : Platform::CrashReportingService {
        std::vector<std::string> faults;
        void RecordException(const std::exception& error) override { faults.emplace_back(error.what()); }
    };
    // The mediation handler records a refused request; the mobile-ads handler only logs it.
    for (const auto& [provider, recorded] :
         {std::pair{AdProvider::MaxAds, 2}, std::pair{AdProvider::AdMob, 0}}) {
        SCOPED_TRACE(EnumName(provider));
        // A new recorder for each provider, so that faults of the first cannot count for the
        // second. It is installed in the prepare step, ahead of the requests that are refused.
        const auto recorder = std::make_shared<Recorder>();
        NetworkGame game(
            provider,
            [](AdsSettings& ads) {
                // The ids are replaced in both containers, so one function serves either provider.
                // Interstitial and video make the two refusals counted below.
                for (NetworkAdUnits* units :
                     std::initializer_list<NetworkAdUnits*>{&ads.maxAdsContainer, &ads.adMobContainer})
                    units->androidInterstitialID = units->androidRewardedVideoID = "";
            },
            [recorder](NetworkGame&) { Services::Provide<Platform::CrashReportingService>(recorder); });
        game.Wait(1.5s); // the first ads are asked for a second after start
        game.Settle();
        ASSERT_EQ(recorder->faults.size(), recorded);
        for (const std::string& fault : recorder->faults)
            EXPECT_THAT(fault, testing::HasSubstr("no ad unit"));
        EXPECT_EQ(game.log.TakeErrors("request was refused"), 2) << "both handlers log it";
        EXPECT_FALSE(AdsManager::IsInterstitialLoaded());

        // The game goes on: a video asked for now is refused with the toast, as one that did not load.
        Answers answers;
        AdsManager::ShowRewardBasedVideo(answers.Record(), true);
        game.Settle();
        EXPECT_EQ(answers.heard, std::vector<bool>{false});
    }
}

TEST(NetworkAdThreads, AFailedLoadIsTriedAgainAfterFourEightSixteenAndThirtyTwoSecondsThenGivenUp) {
    // FailLoads takes no ad format, so the other kinds of ad are switched off; otherwise they
    // would use up failures meant for the interstitial.
    NetworkGame game(AdProvider::MaxAds, [](AdsSettings& ads) {
        ads.bannerType = ads.rewardedVideoType = AdProvider::Disable;
        ads.maxAdsContainer.useAppOpenAd = false;
    });
    // Early enough here, as the first interstitial is asked for about a second after the start.
    // Five failures cover the first load and its four repeats.
    game.Network().FailLoads(5);
    const auto loads = [&game] { return game.Network().LoadCount(AdFormat::Interstitial); };
    ASSERT_TRUE(game.SettleUntil([&] { return loads() == 1; }, 2s));
    for (const double wait : {4.0, 8.0, 16.0, 32.0}) {
        SCOPED_TRACE(wait);
        const int before = loads();
        // Taken in the frame that saw the previous load. The tolerance of 0.05 s leaves room for
        // the frames in which the failure is delivered and handled.
        const double start = game.clock->Seconds();
        ASSERT_TRUE(game.SettleUntil([&] { return loads() > before; }, 40s));
        EXPECT_NEAR(game.clock->Seconds() - start, wait, 0.05);
    }
    game.Settle();
    EXPECT_EQ(game.log.TakeErrors("[AdsManager]: Interstitial failed after 5 retries."), 1);
    // Longer than the 64 s that one more doubling would give, so a sixth load would have happened
    // by now.
    game.Wait(70s);
    EXPECT_EQ(game.Network().LoadCount(AdFormat::Interstitial), 5);
    EXPECT_EQ(game.log.TakeErrors("Failed to load interstitial ad"), 5);
}

TEST(NetworkAdThreads, AFailedWelcomeAdWaitsBeforeItIsAskedForAgain) {
    for (const AdProvider provider : PROVIDERS) {
        SCOPED_TRACE(EnumName(provider));
        NetworkGame game(
            provider,
            [](AdsSettings& ads) {
                // Leaves the welcome ad as the load that meets the single failure. That failure is
                // set in the prepare step because this ad is requested while the game is still
                // being constructed.
                ads.bannerType = ads.rewardedVideoType = AdProvider::Disable;
                ads.loadAdsOnStart = false;
            },
            [](NetworkGame& game) { game.Network().FailLoads(1); });
        const auto loads = [&game] { return game.Network().LoadCount(AdFormat::AppOpen); };
        game.Settle();
        ASSERT_EQ(loads(), 1);
        // The two waits bracket a delay of four seconds: still one load after 3.8 s, a second one
        // at about 4.1 s.
        game.Wait(3.8s);
        EXPECT_EQ(loads(), 1) << "asked again without a wait";
        game.Wait(0.3s);
        game.Settle();
        EXPECT_EQ(loads(), 2);
        // The mediation network counts this failure as chatter, written only with verbose logging.
        EXPECT_EQ(game.log.TakeErrors("App open ad failed to load"), provider == AdProvider::AdMob ? 1 : 0);

        // A return from the background shows the welcome ad, unless the mediation network saw the app leave.
        game.PauseFor(1s);
        game.Settle();
        EXPECT_EQ(game.Sees("Network Ad"), provider == AdProvider::AdMob);
    }
}

TEST(NetworkAdThreads, AStalledNetworkRefusesAVideoWithTheToast) {
    NetworkGame game(AdProvider::AdMob);
    // Set before the first video is asked for, so its request goes out but stays unanswered.
    game.Network().Answers().SetStalled(true);
    game.Wait(1.5s);
    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Record(), true);
    // A bare frame, since Settle first waits for the network's answers and these are being held
    // back.
    game.Frame();
    EXPECT_EQ(answers.heard, std::vector<bool>{false});
    EXPECT_EQ(game.Reads("Toast"), "Network error. Please try again later");
    // Once released, the held answer completes the load, and the video is ready without a new
    // request from the player.
    game.Network().Answers().SetStalled(false);
    game.Settle();
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

} // namespace
} // namespace Testing
