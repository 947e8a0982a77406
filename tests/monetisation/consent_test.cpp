/*
 * Checks that the loading screen waits for the consent answer and that the ads start only with
 * permission. The first test runs the consent flow against a scripted LocalConsent, once at the
 * launch and once more by hand with the tracking step switched on. The second plays the visible
 * form, then relaunches to see that the answer was kept. Whether ads started is judged by the log,
 * by the provider's state and by what a request for a rewarded video does.
 */
#include "framework/startup/game_loading.h"
#include "framework/startup/initializer.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/json.h"
#include "platform/desktop/local_consent.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Platform::LocalConsent;
using enum LocalConsent::FormAnswer;

// One scripted outcome of the consent service and what must follow. A null loggedError means that
// the row expects no error.
struct Case {
    const char* name;
    bool formRequired;
    LocalConsent::FormAnswer answer;
    std::optional<std::string> updateError;
    bool adsStart;
    const char* loggedError;
    bool answersTwice = false;
};

TEST(ConsentThread, EveryOutcomeLetsTheLoadingGoOnAndOnlyPermissionStartsTheAds) {
    const Case cases[] = {
        {"no form needed", false, Agree, {}, true, nullptr},
        {"form agreed to", true, Agree, {}, true, nullptr},
        {"form dismissed without permission", true, DismissWithoutPermission, {}, false, nullptr},
        {"form failed", true, Error, {}, false, "Failed to show consent"},
        {"update failed", false, Agree, "offline", false, "Failed to gather consent: offline"},
        {"every answer given twice", true, Agree, {}, true, nullptr, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto consent = std::make_shared<LocalConsent>();
        consent->formRequired = test.formRequired;
        consent->formAnswer = test.answer;
        consent->updateError = test.updateError;
        consent->Answers().SetAnswerTwice(test.answersTwice);
        Player player({.beforeLaunch = [consent] { Services::Provide<ConsentService>(consent); }});
        // The launch asked already, and the flow is asked again below with the tracking step too.
        if (test.loggedError) {
            // Takes the launch's error out of the log, so that the check after the second run
            // counts its own error and again expects one.
            EXPECT_EQ(player.log.TakeErrors(test.loggedError), 1) << "at the launch";
        }

        MonetizationSettings settings = LoadData<MonetizationSettings>("monetization.json");
        settings.adsSettings.isUMPEnabled = true;
        settings.adsSettings.isIDFAEnabled = true;
        const char* starting = "[AdsManager]: Dummy is trying to initialize!";
        // The launch may already have started the ads, so the starts are counted as a difference
        // from here.
        const int startsAtBoot = player.log.Count(starting);
        AdsManager::UnloadStatic();
        Monetization::Init(settings);
        AdsManager::Init(settings, *Initializer::InitializerObject());
        bool loaded = false;
        // Must follow the two Init calls, since the consent is a task of the loading and one
        // registered after the loading is over would not run.
        GameLoading::SimpleLoad([&loaded] { loaded = true; });
        // Each round lets the pending answers arrive and then gives the game a frame to act on
        // them. Several rounds are needed because one answer can lead to the next question.
        for (int frame = 0; frame < 10; ++frame) {
            consent->Answers().WaitUntilIdle();
            player.Frame();
        }
        EXPECT_TRUE(loaded) << "the loading waits for the consent";
        EXPECT_EQ(AdsManager::IsModuleInititalized(AdProvider::Dummy), test.adsStart);
        EXPECT_EQ(player.log.Count(starting) - startsAtBoot, test.adsStart ? 1 : 0)
            << "the ads start once, however often the consent answers";
        if (test.loggedError) {
            EXPECT_EQ(player.log.TakeErrors(test.loggedError), 1);
        }

        player.Wait(1.5s);
        std::vector<bool> heard;
        AdsManager::ShowRewardBasedVideo([&heard](bool result) { heard.push_back(result); }, false);
        player.Frame();
        // With the ads started the request stays open while its video is up, so nothing has been
        // heard yet. Without them the no is already there.
        EXPECT_EQ(heard.empty(), test.adsStart) << "without ads a request is refused at once";
        player.Frame(2);
    }
}

TEST(ConsentForm, TheFirstLaunchAsksOverTheLoadingScreenAndTheAnswerIsKeptForTheNext) {
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agreed" : "refused");
        // Starts with no stored answer and with the loading screen on, since the form appears over
        // it. Each answer gets its own player, so the first cannot decide the second.
        Player player{{.skipLoading = false, .consent = ConsentAnswer::Unanswered}};
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Test consent"); }, 1s));
        EXPECT_EQ(player.Reads("Test consent"), "TEST CONSENT");
        player.Wait(3s);
        EXPECT_TRUE(player.Sees("Loading screen")) << "the loading waits for the answer";
        player.Tap(agree ? "Agree" : "Refuse");
        EXPECT_FALSE(player.Sees("Test consent"));
        EXPECT_TRUE(player.WaitUntil([&] { return !player.Sees("Loading screen"); }, 5s));

        // Returns whether a video appeared. The callback hears no either way, from a refused
        // request or from a video closed early, so only the screen tells the two apart.
        const auto adsAnswer = [&player] {
            player.Wait(1.5s); // the first ads are asked for a second after the providers start
            std::vector<bool> heard;
            AdsManager::ShowRewardBasedVideo([&heard](bool result) { heard.push_back(result); }, false);
            player.Frame(2);
            const bool shown = player.Sees("Rewarded Video");
            if (shown) player.Tap("Close Button");
            player.Frame(2);
            EXPECT_EQ(heard, std::vector<bool>{false});
            return shown;
        };
        EXPECT_EQ(adsAnswer(), agree) << "only an agreement lets the ads start";

        // A form that came again would hold the loading screen for good.
        player.RelaunchAfter(1h);
        EXPECT_TRUE(player.WaitUntil([&] { return !player.Sees("Loading screen"); }, 5s))
            << "the form asked again";
        EXPECT_EQ(adsAnswer(), agree);
    }
}

} // namespace
} // namespace Testing
