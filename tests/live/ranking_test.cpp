// The simulated rankings: the bots' curves, the week's bounds in local time, the weekly roll-over and its
// files, lists that are damaged or short, and the ranking of a board with the player.

#include "gameplay/flow/game_controller.h"
#include "live/ranking/rank_loaders.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Testing {
namespace {

using namespace Pellio;

/// Wednesday 2025-03-05 10:00 UTC, where the stage's clock starts.
constexpr int64_t WEDNESDAY = 1'741'168'800;
constexpr int64_t DAY = 86'400;
/// Sunday 2025-03-09 23:59:59 UTC.
constexpr int64_t SUNDAY_LAST_SECOND = 1'741'564'799;

int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(DateTime(year, month, day, hour, minute, second).Ticks(), DateTimeKind::Utc)
        .ToUnixSeconds();
}

PlayerRankingModel Curve(int start, int daily, int decrease, int final, int saturation) {
    return {"BOT", "Bot", 1, 1, start, daily, 0, decrease, final, saturation};
}

TEST(BotCurves, GainFollowsTheDailyRateAsItFallsAndStops) {
    struct Case {
        PlayerRankingModel bot;
        int days;
        int gain;
    };
    const Case cases[] = {
        {Curve(0, 10, 2, 4, 30), 5, 32},  // daily gains 10, 8, 6, 4, 4
        {Curve(0, 10, 2, 4, 30), 3, 24},  // still falling: 10, 8, 6
        {Curve(0, 10, 2, 4, 3), 20, 24},  // no progress after the third day
        {Curve(0, 7, 0, 0, 100), 6, 42},  // no fall: D x d
        {Curve(0, 7, 0, 0, 100), 0, 0},   // Monday on the weekly board
        {Curve(0, 5, 0, 0, 100), -3, -15} // before the start date
    };
    for (const Case& c : cases) EXPECT_EQ(BaseJSONLoader::ProgressGain(c.bot, c.days), c.gain) << c.days;
}

class Rankings : public testing::Test {
protected:
    Stage stage;

    void At(int64_t unixSeconds) { stage.clock->SetUnixSeconds(unixSeconds); }

    static void WriteList(std::string_view path, std::string_view text) {
        Files::WriteAtomically(BaseJSONLoader::PersistentPathOf(path), text);
    }

    static std::vector<PlayerRankingModel> Written(std::string_view path) {
        return FromJson<std::vector<PlayerRankingModel>>(Files::Read(BaseJSONLoader::PersistentPathOf(path)),
                                                         path);
    }
};

TEST_F(Rankings, TheWeekRunsFromMondayToSundayAndBotsCountTheirDays) {
    At(WEDNESDAY);
    EXPECT_EQ(WeeklyRankLoader::GetWeekStart(), DateTime(2025, 3, 3));
    EXPECT_EQ(WeeklyRankLoader::GetWeekEnd(), SUNDAY_LAST_SECOND);

    // One level a day shows the elapsed days: 2 this week, 21 since the all-time start.
    std::vector<PlayerRankingModel> bots{Curve(100, 1, 0, 0, 1000)};
    WeeklyRankLoader().ModifyRankList(bots);
    EXPECT_EQ(bots[0].currentLevel, 102);
    AllTimeRankLoader().ModifyRankList(bots);
    EXPECT_EQ(bots[0].currentLevel, 121);

    // Sunday is still this week; the weekly board never shows a bot below its start, the all-time may.
    At(SUNDAY_LAST_SECOND);
    EXPECT_EQ(WeeklyRankLoader::GetWeekEnd(), SUNDAY_LAST_SECOND);
    std::vector<PlayerRankingModel> falling{Curve(100, -4, 0, 0, 1000)};
    WeeklyRankLoader().ModifyRankList(falling);
    EXPECT_EQ(falling[0].currentLevel, 100);
    At(DateTime(2025, 2, 10).ToUnixSeconds());
    std::vector<PlayerRankingModel> early{Curve(100, 3, 0, 0, 1000)};
    AllTimeRankLoader().ModifyRankList(early);
    EXPECT_EQ(early[0].currentLevel, 94);
}

/// The system's time zone, set by name, with the stage's calendar.
struct ZonedClock final : Clock {
    std::shared_ptr<Clock> calendar;
    double Seconds() const override { return calendar->Seconds(); }
    int64_t UnixTicks() const override { return calendar->UnixTicks(); }
};

TEST_F(Rankings, TheWeekEndsAtSundayMidnightLocalAcrossAChangeOfTheClocks) {
    setenv("TZ", "Europe/Berlin", true);
    auto zoned = std::make_shared<ZonedClock>();
    zoned->calendar = stage.clock;
    Services::Provide<Clock>(zoned);

    // Clocks go forward on Sunday 30 March 2025: the week began in winter time and ends in summer time.
    At(DateTime(2025, 3, 26, 9).ToUnixSeconds());
    EXPECT_EQ(WeeklyRankLoader::GetWeekStart(), DateTime(2025, 3, 24));
    EXPECT_EQ(WeeklyRankLoader::GetWeekEnd(), UtcSeconds(2025, 3, 30, 21, 59, 59));
    // And back on Sunday 26 October: that week ends in winter time.
    At(DateTime(2025, 10, 26, 12).ToUnixSeconds());
    EXPECT_EQ(WeeklyRankLoader::GetWeekEnd(), UtcSeconds(2025, 10, 26, 22, 59, 59));
    std::vector<PlayerRankingModel> bots{Curve(0, 1, 0, 0, 1000)};
    WeeklyRankLoader().ModifyRankList(bots);
    EXPECT_EQ(bots[0].currentLevel, 6);
    unsetenv("TZ");
}

TEST_F(Rankings, ARollOverDrawsTheNextBotsAndZeroesTheWeeklyScoreEverywhere) {
    UserData stored;
    stored.UserId = "REAL_1";
    stored.UserName = "Ana";
    stored.WeeklyScore = 12;
    stored.AllTimeScore = 40;
    UserDataPrefs::SaveUserData(stored);
    GameController::UserProfileData() = stored;

    At(WEDNESDAY);
    WeeklyRankLoader().SetUpWeekDetails();
    EXPECT_EQ(WeeklyRankingPrefs::LoadWeekEndTimestamp(), SUNDAY_LAST_SECOND);
    EXPECT_EQ(WeeklyRankingPrefs::LoadPosition(), 19);
    EXPECT_EQ(UserDataPrefs::LoadUserData()->WeeklyScore, 0);
    EXPECT_EQ(UserDataPrefs::LoadUserData()->AllTimeScore, 40);
    EXPECT_EQ(GameController::UserProfileData().WeeklyScore, 0);
    EXPECT_EQ(stage.log.Count("Weekly ranking JSON updated successfully!"), 2);

    // The shuffled pool and its first week are in the persistent folder, and the board reads them back.
    const std::vector<PlayerRankingModel> pool = Written(BaseJSONLoader::WEEKLY_RANK_PATH);
    const std::vector<PlayerRankingModel> week = Written(BaseJSONLoader::CURRENT_WEEK_DATA_JSON);
    ASSERT_EQ(week.size(), 19u);
    EXPECT_EQ(week[0].userId, pool[0].userId);
    EXPECT_EQ(week[18].userId, pool[18].userId);
    std::vector<std::string> shown;
    for (const PlayerRankingModel& bot : WeeklyRankLoader().GetPlayerList()) shown.push_back(bot.userId);
    for (const PlayerRankingModel& bot : week) EXPECT_NE(std::ranges::find(shown, bot.userId), shown.end());

    // The last second of Sunday keeps the week and the score; the next one rolls over.
    GameController::UserProfileData().WeeklyScore = 5;
    At(SUNDAY_LAST_SECOND);
    WeeklyRankLoader().SetUpWeekDetails();
    EXPECT_EQ(WeeklyRankingPrefs::LoadPosition(), 19);
    EXPECT_EQ(GameController::UserProfileData().WeeklyScore, 5);
    At(SUNDAY_LAST_SECOND + 1);
    WeeklyRankLoader().SetUpWeekDetails();
    EXPECT_EQ(WeeklyRankingPrefs::LoadPosition(), 38);
    EXPECT_EQ(GameController::UserProfileData().WeeklyScore, 0);
    EXPECT_EQ(WeeklyRankingPrefs::LoadWeekEndTimestamp(), SUNDAY_LAST_SECOND + 7 * DAY);
    EXPECT_EQ(Written(BaseJSONLoader::CURRENT_WEEK_DATA_JSON)[0].userId, pool[19].userId);

    // Weeks away roll over once, to the week that holds now.
    At(SUNDAY_LAST_SECOND + 30 * DAY);
    WeeklyRankLoader().SetUpWeekDetails();
    EXPECT_EQ(WeeklyRankingPrefs::LoadPosition(), 57);
    EXPECT_EQ(WeeklyRankingPrefs::LoadWeekEndTimestamp(), SUNDAY_LAST_SECOND + 35 * DAY);
}

TEST_F(Rankings, AFailedWriteIsLoggedAsSuchAndTheShippedWeekServes) {
    // A folder where the week's file would go makes its write fail.
    std::filesystem::create_directories(
        BaseJSONLoader::PersistentPathOf(BaseJSONLoader::CURRENT_WEEK_DATA_JSON));
    At(WEDNESDAY);
    WeeklyRankLoader().SetUpWeekDetails();
    EXPECT_EQ(stage.log.TakeErrors("Error writing to the file: "), 1);
    EXPECT_EQ(stage.log.Count("Weekly ranking JSON updated successfully!"), 1);
    EXPECT_EQ(WeeklyRankingPrefs::LoadPosition(), 19);
    EXPECT_EQ(stage.log.TakeErrors("cannot be read"), 0);

    const auto shipped = LoadData<std::vector<PlayerRankingModel>>(
        std::string(BaseJSONLoader::CURRENT_WEEK_DATA_JSON) + ".json");
    EXPECT_EQ(WeeklyRankLoader().GetPlayerList().size(), shipped.size());
    stage.log.TakeErrors("cannot be read");
}

TEST_F(Rankings, ADamagedOrShortListGivesABoardOfWhoeverIsLeft) {
    At(WEDNESDAY);
    WeeklyRankLoader().SetUpWeekDetails();
    WriteList(BaseJSONLoader::CURRENT_WEEK_DATA_JSON,
              R"([{"userId": "A", "userName": "Ana", "startingLevel": 3}, 7, {"userId": 5},
                  {"userId": "B", "userName": "Bo", "startingLevel": 9, "rateOfProgressDaily": 1,
                   "saturationDays": 10}])");
    std::vector<PlayerRankingModel> bots = WeeklyRankLoader().GetPlayerList();
    ASSERT_EQ(bots.size(), 3u);
    EXPECT_EQ(bots[0].userId, "B");
    EXPECT_EQ(bots[0].currentLevel, 11);
    EXPECT_EQ(stage.log.TakeErrors("damaged entries"), 1);

    // Text that is no list at all falls back to the shipped week.
    WriteList(BaseJSONLoader::CURRENT_WEEK_DATA_JSON, "[{\"userId\": ");
    EXPECT_EQ(WeeklyRankLoader().GetPlayerList().size(), 19u);
    EXPECT_EQ(stage.log.TakeErrors("cannot be read"), 1);
}

std::vector<PlayerRankingModel> Bots(int count) {
    std::vector<PlayerRankingModel> bots;
    for (int i = 0; i < count; ++i)
        bots.push_back({"BOT_" + std::to_string(i), "Bot", 1, 1, 0, 0, 1000 - i, 0, 0, 0});
    return bots;
}

TEST(RankedBoards, TheAllTimeBoardPinsThePlayersRankOr200Plus) {
    UserData player;
    player.UserId = "REAL_1";
    player.UserName = "Ana";
    struct Case {
        int bots;
        int score;
        int rank;
    };
    // The 56th bot stands at 1000 - 55 = 945, and the player ranks after it on a tie.
    for (const Case c : {Case{200, 945, 57}, Case{200, 2000, 1}, Case{200, 0, 201}, Case{0, 5, 201}}) {
        std::vector<RankData> rows = RankWithPlayer(Bots(c.bots), player, c.score);
        ASSERT_EQ(rows.size(), size_t(c.bots + 1));
        EXPECT_EQ(AllTimePlayerRank(rows, player.UserId), c.rank) << c.score;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Rank(), int(i) + 1);
    }
    std::vector<RankData> rows = RankWithPlayer(Bots(19), player, 995); // behind the six at 1000 to 995
    EXPECT_EQ(rows[6].UserId(), "REAL_1");
    EXPECT_EQ(rows[6].Score(), 995);
}

TEST_F(Rankings, TheShippedBotsLeaveAKeenPlayerRoomToClimb) {
    const auto pool =
        LoadData<std::vector<PlayerRankingModel>>(std::string(BaseJSONLoader::WEEKLY_RANK_PATH) + ".json");
    EXPECT_GE(pool.size(), 95u);
    At(DateTime(2026, 12, 27, 20).ToUnixSeconds()); // a Sunday evening, the bots' best of the week
    std::vector<PlayerRankingModel> week = pool;
    WeeklyRankLoader().ModifyRankList(week);
    const int best = std::ranges::max(week, {}, &PlayerRankingModel::currentLevel).currentLevel;
    EXPECT_LT(best, 7 * 40) << "forty wins a day tops any week";

    const std::vector<PlayerRankingModel> allTime = AllTimeRankLoader().GetPlayerList();
    ASSERT_EQ(allTime.size(), 200u);
    UserData player;
    player.UserId = "REAL_1";
    // A new player is just outside the board, and a few days of play bring them onto it.
    EXPECT_EQ(AllTimePlayerRank(RankWithPlayer(allTime, player, 1), player.UserId), 201);
    EXPECT_LE(AllTimePlayerRank(RankWithPlayer(allTime, player, 60), player.UserId), 160);
    EXPECT_GT(allTime.front().currentLevel, 1000) << "the top stays a long way off";
}

} // namespace
} // namespace Testing
