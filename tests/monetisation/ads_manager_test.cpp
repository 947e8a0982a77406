/*
 * Plays rewarded videos and interstitials through a simulated player and checks what the callback
 * of each request hears. A test builds a Player, asks AdsManager for an ad, steps frames or waits,
 * and ends the test ad by tapping its buttons. AdsManager is reached through static calls, so a
 * test that needs other settings unloads it and calls Init again once the Player has launched the
 * game. The waits are part of what is checked: they place a request just before or after a start
 * delay, a cooldown or a loading panel.
 */
#include "framework/startup/initializer.h"
#include "monetisation/ads/ad_dummy_handler.h"
#include "monetisation/ads/ads_manager.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Every answer that a request heard, in order.
struct Answers {
    // A list rather than a flag: comparing it with a one-element vector fails for a missing, a
    // wrong and a repeated answer alike.
    std::vector<bool> heard;

    // The callback holds a pointer to this object, so the Answers must stay alive and in place
    // until its request has been answered.
    AdsManager::AdvertisementCallback Record() {
        return [this](bool result) { heard.push_back(result); };
    }
};

TEST(RewardedVideo, EachRequestHearsExactlyOneAnswerAndOnlyAWatchedVideoPays) {
    Player player;
    player.Wait(1.5s); // the first ads are requested a second after start

    struct Case {
        const char* button;
        bool reward;
    };
    for (const Case& test : {Case{"Get Reward Button", true}, Case{"Close Button", false}}) {
        SCOPED_TRACE(test.button);
        Answers answers;
        AdsManager::ShowRewardBasedVideo(answers.Record(), true);
        player.Frame();
        ASSERT_TRUE(player.Sees("Rewarded Video"));
        player.Tap(test.button);
        player.Wait(0.2s);
        EXPECT_FALSE(player.Sees("Rewarded Video"));
        EXPECT_EQ(answers.heard, std::vector<bool>{test.reward});
    }

    // A request made while another still waits answers the first one no.
    Answers first;
    Answers second;
    AdsManager::ShowRewardBasedVideo(first.Record(), true);
    // No frame passes between the two requests, so this one arrives while the first is still open.
    // Separate recorders show which of them got the no.
    AdsManager::ShowRewardBasedVideo(second.Record(), true);
    player.Frame(2);
    player.Tap("Get Reward Button");
    player.Wait(0.2s);
    EXPECT_EQ(first.heard, std::vector<bool>{false});
    EXPECT_EQ(second.heard, std::vector<bool>{true});
}

TEST(RewardedVideo, WithoutTheManagerTheAnswerIsNoAtOnce) {
    Player player;
    AdsManager::UnloadStatic();
    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Record(), true);
    // No frame has run since the request: without a manager the answer has to come inside the call
    // itself, unlike an interstitial's refusal, which comes a frame later.
    EXPECT_EQ(answers.heard, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::IsWaitingForRewardVideo());
}

TEST(Interstitial, WaitsForTheLevelTheStartDelayAndTheCooldownOfAnyVideo) {
    Player player;
    // Read from the live settings, so the test holds when the value is tuned; level - 1 is then
    // the highest level that must still be refused.
    const int level = AdsManager::Settings()->minLevelsForFirstInterstitial;

    Answers early;
    AdsManager::ShowInterstitial(early.Record(), level, false);
    player.Frame();
    EXPECT_EQ(early.heard, std::vector<bool>{false}) << "inside the start delay";

    // Takes the game past the start delay, which leaves the level as the reason for the next
    // refusal.
    player.Wait(41s);
    Answers low;
    AdsManager::ShowInterstitial(low.Record(), level - 1, false);
    EXPECT_TRUE(low.heard.empty()) << "a refusal is answered in the next frame, as every other answer";
    player.Frame();
    EXPECT_EQ(low.heard, std::vector<bool>{false}) << "below the first level for ads";

    Answers shown;
    AdsManager::ShowInterstitial(shown.Record(), level, false);
    player.Frame();
    ASSERT_TRUE(player.Sees("Interstitial"));
    EXPECT_TRUE(AdsManager::IsFullScreenAdShowing());
    player.Tap("Close Button");
    player.Frame();
    // Closing an interstitial answers yes, while closing a rewarded video answers no: here the
    // answer says that the ad was shown, not that a reward was earned.
    EXPECT_EQ(shown.heard, std::vector<bool>{true});

    Answers cooling;
    // The same level was accepted a moment ago, so the cooldown is what refuses this one.
    AdsManager::ShowInterstitial(cooling.Record(), level, false);
    player.Frame();
    EXPECT_EQ(cooling.heard, std::vector<bool>{false});
    EXPECT_FALSE(player.Sees("Interstitial"));

    // A rewarded video also pushes the next interstitial back.
    player.Wait(31s);
    // The wait above outlasts the cooldown of the interstitial closed earlier, so the refusal
    // below comes from this video. A null callback is allowed for a caller that needs no answer.
    AdsManager::ShowRewardBasedVideo(nullptr, true);
    player.Frame();
    player.Tap("Close Button");
    Answers afterVideo;
    AdsManager::ShowInterstitial(afterVideo.Record(), level, false);
    player.Frame();
    EXPECT_EQ(afterVideo.heard, std::vector<bool>{false});
}

TEST(Interstitial, ExtraConditionsCanRefuseAndARequestThatIgnoresConditionsSkipsThemAndTheCooldowns) {
    Player player;
    const int level = AdsManager::Settings()->minLevelsForFirstInterstitial;
    bool allowed = false;
    int asked = 0;
    // The comma counts the call and then returns the current value of allowed. Both locals are
    // captured by reference, so the test can change the verdict later without adding a new
    // condition.
    AdsManager::InterstitialConditions().push_back([&] { return ++asked, allowed; });

    Answers ignoring;
    AdsManager::ShowInterstitial(ignoring.Record(), level, true);
    player.Frame();
    ASSERT_TRUE(player.Sees("Interstitial")) << "inside the start delay, against the condition";
    // Zero shows that the condition was not even called, rather than called and overruled.
    EXPECT_EQ(asked, 0);
    player.Tap("Close Button");
    player.Frame();
    EXPECT_EQ(ignoring.heard, std::vector<bool>{true});

    player.Wait(31s);
    Answers refused;
    AdsManager::ShowInterstitial(refused.Record(), level, false);
    player.Frame();
    EXPECT_EQ(refused.heard, std::vector<bool>{false});
    EXPECT_EQ(asked, 1);

    allowed = true;
    // Accepted straight after a refusal: a refused request starts no cooldown. The status is
    // returned at once, before the ad appears in the next frame.
    EXPECT_TRUE(AdsManager::ShowInterstitialWithStatus(nullptr, level));
    player.Frame();
    EXPECT_TRUE(player.Sees("Interstitial"));
    // The condition refers to locals of this test and must leave the shared list before they go
    // out of scope.
    AdsManager::InterstitialConditions().clear();
}

TEST(Interstitial, LaterLaunchesWaitTheirOwnStartDelay) {
    Player player;
    MonetizationSettings settings = *Monetization::Settings();
    settings.adsSettings.interstitialStartDelay = 10;
    // Consent was asked at the launch; a loading that is over would never run its task again.
    settings.adsSettings.isUMPEnabled = false;
    AdsManager::UnloadStatic();
    // The changed copy takes effect only through a new Init, hence the unload before it. The
    // Initializer object is the one from the Player's launch.
    AdsManager::Init(settings, *Initializer::InitializerObject());
    // One second past the ten set above, far less than the 41 seconds the first-launch tests wait.
    player.Wait(11s);
    const int level = settings.adsSettings.minLevelsForFirstInterstitial;
    EXPECT_TRUE(AdsManager::ShowInterstitialWithStatus(nullptr, level))
        << "the first launch was marked, so this start counts as a later one";
}

TEST(Interstitial, ABoughtRemovalStopsThemForGoodButKeepsVideos) {
    Player player;
    int disabled = 0;
    AdsManager::ForcedAdDisabled().Add([&disabled] { ++disabled; });
    player.Wait(41s);
    AdsManager::DisableForcedAd();
    // The second call must change nothing, so the listener still counts one.
    AdsManager::DisableForcedAd();
    EXPECT_EQ(disabled, 1);

    Answers interstitial;
    // Level 99 with the conditions ignored leaves no other rule to refuse, so the no comes from
    // the removal.
    AdsManager::ShowInterstitial(interstitial.Record(), 99, true);
    player.Frame();
    EXPECT_EQ(interstitial.heard, std::vector<bool>{false});
    EXPECT_FALSE(player.Sees("Interstitial"));

    AdsManager::ShowRewardBasedVideo(nullptr, true);
    player.Frame();
    EXPECT_TRUE(player.Sees("Rewarded Video"));
}

TEST(FullScreenAds, EveryRequestHearsOneAnswerWhenItIsReplacedOrTheTestAdsHaveLostTheirCanvas) {
    Player player;
    player.Wait(41s);
    const int level = AdsManager::Settings()->minLevelsForFirstInterstitial;

    Answers showing;
    Answers replacing;
    AdsManager::ShowInterstitial(showing.Record(), level, false);
    player.Frame();
    ASSERT_TRUE(player.Sees("Interstitial"));
    // Ignores the conditions so that a cooldown cannot refuse it before it replaces the ad on
    // screen.
    AdsManager::ShowInterstitial(replacing.Record(), level, true);
    player.Frame();
    EXPECT_EQ(showing.heard, std::vector<bool>{false}) << "a newer request took its place";
    player.Tap("Close Button");
    player.Frame();
    // Checked again after the close, since the closing ad must answer the newer request and not
    // the replaced one a second time.
    EXPECT_EQ(showing.heard, std::vector<bool>{false});
    EXPECT_EQ(replacing.heard, std::vector<bool>{true});

    // With no controller left the test ads cannot appear. Both requests must then hear no instead
    // of waiting for ever.
    for (AdDummyController* canvas : FindComponents<AdDummyController>()) Destroy(canvas->Object());
    player.Frame();
    Answers interstitial;
    Answers video;
    AdsManager::ShowInterstitial(interstitial.Record(), level, true);
    AdsManager::ShowRewardBasedVideo(video.Record(), false);
    player.Frame(2);
    EXPECT_EQ(interstitial.heard, std::vector<bool>{false});
    EXPECT_EQ(video.heard, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::IsFullScreenAdShowing());
}

TEST(RewardedVideo, ALoadingPanelComesFirstWhenTheSettingsAskForOne) {
    Player player;
    MonetizationSettings settings = *Monetization::Settings();
    settings.adsSettings.loadingAdDuration = 1.5f;
    settings.adsSettings.isUMPEnabled = false; // asked at the launch already
    AdsManager::UnloadStatic();
    AdsManager::Init(settings, *Initializer::InitializerObject());
    player.Wait(1.5s);

    Answers answers;
    AdsManager::ShowRewardBasedVideo(answers.Record(), true);
    // The panel lasts 1.5 seconds: one second in it is still up, and 0.6 later, at 1.6, the video
    // has taken its place.
    player.Wait(1s);
    EXPECT_EQ(player.Reads("Loading panel"), "Ad is loading..");
    EXPECT_FALSE(player.Sees("Rewarded Video"));
    player.Wait(0.6s);
    EXPECT_FALSE(player.Sees("Loading panel"));
    player.Tap("Get Reward Button");
    player.Frame();
    EXPECT_EQ(answers.heard, std::vector<bool>{true});
}

} // namespace
} // namespace Testing
