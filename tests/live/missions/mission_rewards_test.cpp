// The season's missions played through the screen: levels are won, the menu applies what they counted, and
// each kind of reward flies and is granted while touches are blocked.

#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/ui/touch_components.h"
#include "gameplay/powerups/pu_controller.h"
#include "live/season/challenge_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/ui/events/event_system.h"
#include "screens/lives/lives_manager.h"
#include "screens/missions/challenge_slider_controller.h"
#include "screens/missions/challenge_ui.h"
#include "screens/results/ui_level_complete.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Pellio;

CurrentSeasonHandler& Season() {
    return ChallengeManager::Instance()->CurrentSeasonHandler();
}

/// Found whether or not the menu is shown at the moment.
ChallengeSliderController& Slider(Player&) {
    return *FindComponents<ChallengeSliderController>().at(0);
}

bool IsTouchBlocked() {
    return TouchBlocker::Instance().touchBlock->ActiveSelf();
}

/// A player well past the levels that unlock the power-ups opens the game on the menu; these become the
/// season's missions.
void MenuWithMissions(Player& player, std::vector<ChallengeInfo> missions) {
    for (int* number : {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
                        &GameController::Save().MaxReachedLevelIndex})
        *number = 40;
    SaveController::Save(true);
    SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    // As if the removal of ads were bought: no interstitial comes between the levels and the menu.
    AdsManager::DisableForcedAd();
    player.Wait(1s);
    if (missions.empty()) return;
    // The shipped table leaves out the extra slot, which grants nothing; a mission may still carry it.
    ChallengeManager::Instance()->database.rewards.push_back(
        {.rewardType = RewardTypeEnum::ExtraSlot, .rewardSprite = Sprite::Load("icons/extra_slot")});
    SeasonInfo& season = Season().GetCurrentSeasonInfo();
    season.challenges = std::move(missions);
    season.totalChallenges = static_cast<int>(season.challenges.size());
    Season().SaveSeason();
    // Shown again with the new missions, as the next opening of the menu would.
    Slider(player).SetNewSliderMission();
}

/// Wins the one-bus level from the menu and goes home, where the slider takes what the level counted.
void WinAndGoHome(Player& player) {
    LevelController::Instance()->database.levels = std::vector(20, OneBus());
    player.Tap("Play");
    player.Wait(2.5s);
    ASSERT_TRUE(GameController::IsGameActive());
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}})
        ASSERT_TRUE(TapCell(player, cell));
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<UILevelComplete>(); }, 30s));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Get more"); }, 10s));
    player.Wait(1.5s);
    player.Tap("Home");
}

/// From the main menu's opening until the reward has been granted and the next mission shows.
void WaitForTheReward(Player& player) {
    ASSERT_TRUE(player.WaitUntil([&] { return Slider(player).IsRewarding(); }, 10s));
    EXPECT_TRUE(IsTouchBlocked());
    ASSERT_TRUE(player.WaitUntil([&] { return !Slider(player).IsRewarding(); }, 10s));
    EXPECT_FALSE(IsTouchBlocked());
    player.Wait(2s);
}

TEST(Missions, WonLevelsFillTheMissionsAndEveryKindOfRewardIsGranted) {
    Player player;
    MenuWithMissions(player, {
                                 {ChallengeTypeEnum::CH_1, RewardTypeEnum::Coins, "", 5, 250},
                                 {ChallengeTypeEnum::PLAY_CH, RewardTypeEnum::Life, "", 1, 30},
                                 {ChallengeTypeEnum::PLAY_CH, RewardTypeEnum::Undo, "", 1, 2},
                                 {ChallengeTypeEnum::PLAY_CH, RewardTypeEnum::Shuffle, "", 1, 3},
                                 {ChallengeTypeEnum::PLAY_CH, RewardTypeEnum::Hint, "", 1, 1},
                                 {ChallengeTypeEnum::PLAY_CH, RewardTypeEnum::ExtraSlot, "", 1, 1},
                             });
    EXPECT_EQ(player.Reads("Mission text"), "Collect 5 red");
    EXPECT_EQ(player.Reads("Mission progress text"), "0/5");
    EXPECT_EQ(Slider(player).rewardItemImage->sprite, Sprite::Load("shop/coins_4"));

    // Three reds of five: the bar moves, and only the red mission took the win's passengers.
    WinAndGoHome(player);
    player.Wait(2s);
    EXPECT_EQ(player.Reads("Mission progress text"), "3/5");
    EXPECT_FALSE(Slider(player).IsRewarding());

    // Three more complete it; the two beyond the target are not carried on.
    WinAndGoHome(player);
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    WaitForTheReward(player);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins + 250);
    EXPECT_EQ(player.Reads("Mission text"), "Win 1 levels");
    EXPECT_EQ(player.Reads("Mission progress text"), "0/1");

    WinAndGoHome(player);
    WaitForTheReward(player);
    EXPECT_TRUE(LivesManager::IsInfinite());
    EXPECT_NEAR((LivesManager::LivesDate() - DateTime::Now()).TotalSeconds(), 30 * 60, 15);

    const struct {
        PUType type;
        int amount;
    } powerUps[] = {{PUType::Undo, 2}, {PUType::Shuffle, 3}, {PUType::Hint, 1}};
    for (const auto& [type, amount] : powerUps) {
        const int before = PUController::Amount(type);
        WinAndGoHome(player);
        WaitForTheReward(player);
        EXPECT_EQ(PUController::Amount(type), before + amount);
    }

    // The extra slot only flies: nothing of the player's changes.
    const int flights = player.audio->Count("power_up_reward");
    const int undos = PUController::Amount(PUType::Undo);
    WinAndGoHome(player);
    const int coinsBefore = CurrenciesController::Get(CurrencyType::Coins);
    WaitForTheReward(player);
    EXPECT_EQ(player.audio->Count("power_up_reward"), flights + 1);
    EXPECT_EQ(PUController::Amount(PUType::Undo), undos);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coinsBefore);

    // Every mission done: the bar stays full, and further wins change nothing.
    EXPECT_TRUE(Season().IsSeasonCompleted());
    EXPECT_EQ(player.Reads("Mission text"), "All missions done!");
    WinAndGoHome(player);
    player.Wait(2s);
    EXPECT_EQ(Season().GetCurrentSeasonInfo().currentChallengeNewDelta, 0);
    EXPECT_EQ(player.Reads("Mission progress text"), "1/1");
}

TEST(Missions, TheListTicksTheDoneMissionsAndShinesTheCurrentOne) {
    Player player;
    MenuWithMissions(player, {});
    SeasonInfo& season = Season().GetCurrentSeasonInfo();
    season.currentChallengeIndex = 4;
    season.currentChallengeProgress = 2;
    // Reported but not yet applied: the strip under the list shows only what the menu has applied.
    season.currentChallengeNewDelta = 3;

    player.Tap("Mission slider");
    player.Wait(1s);
    ASSERT_TRUE(player.Sees("Mission list"));
    // It covers the tab bar too, so that no tab can leave it open over a hidden menu.
    const RectTransform& tab = RectTransform::Of(*player.Find("Ranking tab"));
    const GameObject* hit = EventSystem::Raycast(LocalPointToScreen(tab, tab.GetRect().Center()));
    EXPECT_TRUE(hit && hit->GetTransform().IsChildOf(player.Find("Mission list")->GetTransform()));
    EXPECT_EQ(player.Reads("Mission list"), "MISSION 1");
    const ChallengeUI& list = *player.Find("Mission list")->GetComponent<ChallengeUI>();
    const auto& rows = list.SpawnedChallengeItems();
    ASSERT_EQ(rows.size(), 15u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i]->tickImage->Object().ActiveSelf(), i < 4);
        EXPECT_EQ(rows[i]->shiningEffectImage->Object().ActiveSelf(), i == 4);
        EXPECT_EQ(rows[i]->longImage->Object().ActiveSelf(), i + 1 < rows.size());
    }
    const ChallengeInfo& fifth = season.challenges[4];
    EXPECT_EQ(player.Reads("Current mission text"), fifth.challengeDescription);
    EXPECT_EQ(player.Reads("Current mission progress"), fmt::format("2/{}", fifth.challengeCount));

    player.Tap("Close");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Mission list"));

    // A season that is done ticks every row; opening again rebuilds the rows.
    Season().GetCurrentSeasonInfo().currentChallengeIndex = 15;
    player.Tap("Mission slider");
    player.Wait(1s);
    ASSERT_EQ(list.SpawnedChallengeItems().size(), 15u);
    for (const Ref<ChallengeItem>& row : list.SpawnedChallengeItems()) {
        EXPECT_TRUE(row->tickImage->Object().ActiveSelf());
        EXPECT_FALSE(row->shiningEffectImage->Object().ActiveSelf());
    }
    EXPECT_EQ(player.Reads("Current mission text"), "All missions done!");
}

} // namespace
} // namespace Testing
