/*
 * Checks the names and parameters of the events the game logs, with a recording service in place
 * of the real analytics. Level names are tested directly and the popup events by calling their log
 * functions, while the result-page events come from playing a won and a lost level and tapping the
 * buttons there. The recorder has to be provided before launch and shared with the test, which
 * reads it afterwards.
 */
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/analytics/game_analytics_events.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "tests/player/board_player.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

#include <mutex>

namespace Testing {
namespace {

/// Keeps every event it is sent.
class RecordingAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        std::scoped_lock lock(mutex);
        events.emplace_back(name, parameters);
    }

    /// The parameters of the one event of that name; fails the test unless there is exactly one.
    AnalyticsParameters Only(const std::string& name) {
        // The lock keeps the list whole if an event is logged on another thread while this reads
        // it.
        std::scoped_lock lock(mutex);
        std::vector<AnalyticsParameters> found;
        for (const auto& [event, parameters] : events)
            if (event == name) found.push_back(parameters);
        EXPECT_EQ(found.size(), 1u) << name;
        // EXPECT lets the test go on after a failure, so an empty result is returned rather than
        // reading the front of an empty vector.
        return found.empty() ? AnalyticsParameters{} : found.front();
    }

private:
    std::mutex mutex;
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
};

TEST(Analytics, LevelEventsAreBucketedByOrderOfMagnitude) {
    // Levels 1 to 10 have names of their own. Above that a bucket is as wide as the largest power
    // of ten below the level: 100 lies in 91 to 100, ten wide, and 101 in 101 to 200, a hundred
    // wide. The width stays at 10000 for 123456, which gives 120001 to 130000.
    const std::pair<int, const char*> cases[] = {
        {1, "Completed_Level_1"},
        {10, "Completed_Level_10"},
        {11, "Completed_Level_11_to_20"},
        {100, "Completed_Level_91_to_100"},
        {101, "Completed_Level_101_to_200"},
        {1000, "Completed_Level_901_to_1000"},
        {1001, "Completed_Level_1001_to_2000"},
        {10000, "Completed_Level_9001_to_10000"},
        {10001, "Completed_Level_10001_to_20000"},
        {123456, "Completed_Level_120001_to_130000"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(GameAnalyticsEvents::LevelEventName("Completed_Level", level), name) << level;
    EXPECT_EQ(GameAnalyticsEvents::LevelEventName("Replayed_level", 15), "Replayed_level_11_to_20");
}

TEST(Analytics, TheShopPopupEventsNameTheProductKind) {
    const auto analytics = std::make_shared<RecordingAnalytics>();
    Player player({.beforeLaunch = [analytics] { Services::Provide<AnalyticsService>(analytics); }});
    GameAnalyticsEvents::LogShopPopupShown(ProductKeyType::StarterPack);
    GameAnalyticsEvents::LogShopItemPurchasedFromPopup(ProductKeyType::NoAds);
    EXPECT_EQ(analytics->Only("Shop_popup_shown_event"),
              (AnalyticsParameters{{"Product_key_type", std::string("StarterPack")}}));
    EXPECT_EQ(analytics->Only("Shop_popup_item_purchased_event"),
              (AnalyticsParameters{{"Product_key_type", std::string("NoAds")}}));
}

// The same three taps win or lose depending on the level passed in, and Page names the result page
// to wait for. A failed ASSERT leaves only this helper; the calling test carries on.
template <class Page>
void PlayTo(Player& player, LevelData level) {
    StartLevel(player, std::move(level), false);
    player.Wait(0.5s);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}})
        ASSERT_TRUE(TapCell(player, cell)) << cell.ToString();
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Page>(); }, 30s));
}

TEST(Analytics, TheResultPagesReportTheLevelTheGaugeAndTheRevive) {
    const auto analytics = std::make_shared<RecordingAnalytics>();
    Player player({.beforeLaunch = [analytics] { Services::Provide<AnalyticsService>(analytics); }});

    PlayTo<UILevelComplete>(player, OneBus());
    const AnalyticsParameters completed = analytics->Only("Completed_Level_1");
    EXPECT_EQ(completed, (AnalyticsParameters{{"Level", int64_t{1}}}));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Get more"); }, 5s));
    player.Wait(1.5s);
    player.Tap("Get more");
    // The button shows the multiplied reward on a base of 20, so a label of 60 means a multiplier
    // of 3. stoi reads the leading number and throws if the label does not start with one.
    const int multiplier = std::stoi(player.Reads("Get more")) / 20;
    player.Wait(1.2s); // the press is taken once the gauge has stopped
    EXPECT_EQ(analytics->Only("Gauge_Multiplier_Click_Event"),
              (AnalyticsParameters{{"Gauge_Multiplier_value", int64_t{multiplier}}}));
    ASSERT_TRUE(player.Sees("Rewarded Video"));
    player.Tap("Close Button");
    player.Wait(3s);

    PlayTo<UILevelFailed>(player, NoMatch());
    // Read from the page, since the level won above may have moved the number on. The plain event
    // name below fits levels up to 10; from 11 on it would carry a range.
    const int level = std::stoi(player.Reads("Level number"));
    EXPECT_EQ(analytics->Only("Replayed_level_" + std::to_string(level)),
              (AnalyticsParameters{{"Level", int64_t{level}}}));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Revive"); }, 5s));
    player.Wait(1.5s);
    player.Tap("Revive");
    EXPECT_EQ(analytics->Only("Revive_Button_Click_Event"), AnalyticsParameters{});
}

} // namespace
} // namespace Testing
