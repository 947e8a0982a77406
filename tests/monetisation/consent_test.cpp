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

        MonetizationSettings settings = LoadData<MonetizationSettings>("monetization.json");
        settings.adsSettings.isUMPEnabled = true;
        settings.adsSettings.isIDFAEnabled = true;
        const char* starting = "[AdsManager]: Dummy is trying to initialize!";
        const int startsAtBoot = player.log.Count(starting);
        AdsManager::UnloadStatic();
        Monetization::Init(settings);
        AdsManager::Init(settings, *Initializer::InitializerObject());
        bool loaded = false;
        GameLoading::SimpleLoad([&loaded] { loaded = true; });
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
        EXPECT_EQ(heard.empty(), test.adsStart) << "without ads a request is refused at once";
        player.Frame(2);
    }
}

} // namespace
} // namespace Testing
