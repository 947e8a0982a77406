#pragma once

// The simulated rankings. No server is involved: every bot's level follows from the clock and its curve,
// so the boards move day by day, and only the week's end and the pool position are stored.
//
// The weekly pool and this week's bots are rewritten at each roll-over into the persistent folder, and
// read back from there; the shipped lists serve until the first roll-over has written them.

#include "live/profile/user_data.h"
#include "live/ranking/player_ranking_model.h"
#include "platform/core/date_time.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Pellio {

class BaseJSONLoader {
public:
    static constexpr std::string_view ALL_TIME_RANKING_PATH = "ranking/all_time";
    static constexpr std::string_view WEEKLY_RANK_PATH = "ranking/weekly_pool";
    static constexpr std::string_view CURRENT_WEEK_DATA_JSON = "ranking/current_week";

    /// The all-time bots count their days from here, in local time.
    static DateTime START_DATE();

    virtual ~BaseJSONLoader() = default;

    /// The bots of a list: the persistent copy when one was written, else the shipped one. Never fails:
    /// an unreadable list gives none, and a damaged entry is left out, each with an error logged.
    static std::vector<PlayerRankingModel> Load(std::string_view path);

    virtual std::vector<PlayerRankingModel> GetPlayerList() = 0;
    virtual void ModifyRankList(std::vector<PlayerRankingModel>& list) = 0;

    /// The levels a bot has gained after `elapsedDays` whole days of its curve; negative days give a
    /// negative gain. All arithmetic is 32-bit, and each division truncates toward zero.
    static int32_t ProgressGain(const PlayerRankingModel& bot, int32_t elapsedDays);

    /// Where a list's rewritten copy lives.
    static std::string PersistentPathOf(std::string_view path);

protected:
    /// Best first; the order of equal levels is not fixed.
    static void SortByLevel(std::vector<PlayerRankingModel>& list);
};

class AllTimeRankLoader final : public BaseJSONLoader {
public:
    static constexpr int TOTAL_LIST_SIZE_FOR_ALL_TIME = 200;

    /// The best bots, at most 200, with their levels of today.
    std::vector<PlayerRankingModel> GetPlayerList() override;
    void ModifyRankList(std::vector<PlayerRankingModel>& list) override;
};

class WeeklyRankLoader final : public BaseJSONLoader {
public:
    static constexpr int TOTAL_LIST_SIZE_FOR_WEEKLY = 19;

    /// Runs the roll-over test, then gives this week's bots, best first.
    std::vector<PlayerRankingModel> GetPlayerList() override;
    void ModifyRankList(std::vector<PlayerRankingModel>& list) override;

    /// The roll-over: once the stored week has ended (or none is stored), stores the week that holds now,
    /// draws its bots and zeroes the weekly score, in the stored profile and in the live one.
    void SetUpWeekDetails();

    /// This week's Monday at 00:00, local time.
    static DateTime GetWeekStart();

    /// The last second of this week (Sunday 23:59:59 local) in Unix seconds, with the offset that holds at
    /// that moment, so a change of the clocks during the week does not move it.
    static int64_t GetWeekEnd();

    void SetNewDataForNewWeek();
    void UpdateExistingWeeklyJson(std::vector<PlayerRankingModel>& list);
    void UpdateJsonForNewWeek(const std::vector<PlayerRankingModel>& list);
    static void ShuffleList(std::vector<PlayerRankingModel>& list);
};

class WeeklyRankingPrefs {
public:
    static constexpr std::string_view WEEK_END_TIMESTAMP_KEY = "WeekEndTimestamp";
    static constexpr std::string_view POSITION_KEY = "WeeklyRankLoader_Position";

    /// 0 when none is stored or the stored text is no number.
    static int64_t LoadWeekEndTimestamp();
    static void SaveWeekEndTimestamp(int64_t timestamp);
    static int LoadPosition();
    static void SavePosition(int position);
};

/// A board: the bots and the player by level, best first, numbered from 1.
std::vector<RankData> RankWithPlayer(std::vector<PlayerRankingModel> bots, const UserData& player, int score);

/// The all-time board's pinned rank: 201 when the player's row is the last, else the player's rank.
int AllTimePlayerRank(const std::vector<RankData>& rows, const std::string& userId);

} // namespace Pellio
