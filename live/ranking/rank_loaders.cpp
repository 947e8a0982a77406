/*
 * Builds the simulated boards from bot lists, the clock and a few stored preferences. A loader
 * reads a list, recomputes each bot's level from its curve and sorts by it; RankWithPlayer then
 * merges the player in and numbers the rows. The weekly loader first tests for a roll-over, which
 * takes the next slice of a shuffled pool, writes it as the current week's list and zeroes the
 * weekly score. The lists live in files, while the week's end and the pool position live in
 * preferences, so a change to one side has to keep the other in step.
 */
#include "live/ranking/rank_loaders.h"

#include "gameplay/flow/game_controller.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"

#include <algorithm>
#include <charconv>

namespace Pellio {
namespace {

/// Days of `span`, truncated toward zero.
int32_t WholeDays(TimeSpan span) {
    // Integer division drops the part day: 47 hours give 1, and -47 hours give -1 rather than -2.
    return static_cast<int32_t>(span.ticks / TimeSpan::TICKS_PER_DAY);
}

/// The list's entries that are bot records; the rest are logged and left out.
std::vector<PlayerRankingModel> ReadBots(std::string_view text, std::string_view source) {
    std::vector<PlayerRankingModel> bots;
    JsonValue tree;
    try {
        tree = JsonValue::Parse(text);
    } catch (const JsonError& error) {
        Log::Error("The ranking list {} cannot be read: {}", source, error.what());
        return bots;
    }
    if (tree.kind != JsonValue::Kind::Array) {
        Log::Error("The ranking list {} is not a list of players.", source);
        return bots;
    }
    int damaged = 0;
    for (const JsonValue& item : tree.items) {
        if (item.kind != JsonValue::Kind::Object) {
            ++damaged;
            continue;
        }
        // A fresh record per entry, pushed after its whole read has succeeded, so a half-filled
        // bot never reaches the list.
        PlayerRankingModel bot;
        try {
            ReadJson(JsonReader(item), bot);
        } catch (const JsonError&) {
            ++damaged;
            continue;
        }
        bots.push_back(std::move(bot));
    }
    if (damaged > 0) Log::Error("The ranking list {} has {} damaged entries, left out.", source, damaged);
    return bots;
}

// A failed write is logged here and not passed on, so a roll-over carries on; callers must not
// rely on the file having changed.
void WriteList(std::string_view path, const std::vector<PlayerRankingModel>& list) {
    const std::string file = BaseJSONLoader::PersistentPathOf(path);
    try {
        Files::WriteAtomically(file, ToJson(list, JsonStyle::Indented));
    } catch (const FileError& error) {
        Log::Error("Error writing to the file: {}", error.what());
        return;
    }
    Log::Info("Weekly ranking JSON updated successfully!");
}

} // namespace

DateTime BaseJSONLoader::START_DATE() {
    return DateTime(2025, 2, 12);
}

// Slashes become underscores, so "ranking/weekly_pool" turns into "ranking_weekly_pool.json"
// directly in the persistent folder. Two paths differing just in those characters would share one
// file.
std::string BaseJSONLoader::PersistentPathOf(std::string_view path) {
    std::string name(path);
    std::ranges::replace(name, '/', '_');
    return Files::PersistentPath(name + ".json");
}

std::vector<PlayerRankingModel> BaseJSONLoader::Load(std::string_view path) {
    std::vector<PlayerRankingModel> bots;
    const std::string written = PersistentPathOf(path);
    bool readWritten = false;
    if (Files::Exists(written)) {
        try {
            bots = ReadBots(Files::Read(written), written);
            // A written copy that yields no bots counts as not written, so a corrupt or empty file
            // falls back to the shipped list.
            readWritten = !bots.empty();
        } catch (const FileError& error) {
            Log::Error("The ranking list {} cannot be read: {}", written, error.what());
        }
    }
    if (!readWritten) {
        const std::string shipped = std::string(path) + ".json";
        if (!Resources::Exists(shipped)) {
            Log::Error("JSON file not found in Resources folder!");
            return {};
        }
        bots = ReadBots(Resources::Read(shipped), shipped);
    }
    if (bots.empty()) {
        Log::Error("Failed to load player data.");
        return {};
    }
    Log::Info("First player after sort: {0}, current level: {1}", bots.front().userName,
              bots.front().currentLevel);
    return bots;
}

int32_t BaseJSONLoader::ProgressGain(const PlayerRankingModel& bot, int32_t elapsedDays) {
    // 32-bit arithmetic that wraps rather than being undefined on absurd curves.
    const auto wrap = [](int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); };
    const int64_t D = bot.rateOfProgressDaily;
    const int64_t R = bot.decreaseRateForProgress;
    const int64_t F = bot.finalRateOfProgress;
    // Past the saturation day the count stops growing, so the bot's level stays where it was then.
    const int64_t d = std::min(elapsedDays, bot.saturationDays);
    // Without a decrease the gain is the same every day and the final rate plays no part. Leaving
    // here also keeps a zero R out of the division below.
    if (R <= 0) return wrap(D * d);
    // The days until the daily gain has fallen to its final rate.
    const int64_t c = wrap((D - F + R - 1) / R);
    // The first c days shrink by R from one to the next, and the rest give F. With a daily rate of
    // 10, a decrease of 2 and a final rate of 4, c is 7 / 2 = 3, so 5 days give 30 + 8 - 2 * 3 =
    // 32, the same as 10 + 8 + 6 + 4 + 4.
    if (d > c) return wrap(c * D + (d - c) * F - R * wrap((c - 1) * c / 2));
    // Still in the falling stretch: with the same curve, 2 days give 20 - 2 * 1 = 18, which is 10
    // + 8.
    return wrap(D * d - R * wrap(d * (d - 1) / 2));
}

void BaseJSONLoader::SortByLevel(std::vector<PlayerRankingModel>& list) {
    std::ranges::stable_sort(list, std::greater{}, &PlayerRankingModel::currentLevel);
}

// Levels must be computed before the sort that reads them, and the cut must follow the sort so
// that it drops the lowest bots.
std::vector<PlayerRankingModel> AllTimeRankLoader::GetPlayerList() {
    std::vector<PlayerRankingModel> list = Load(ALL_TIME_RANKING_PATH);
    if (list.empty()) return list;
    ModifyRankList(list);
    SortByLevel(list);
    if (list.size() > TOTAL_LIST_SIZE_FOR_ALL_TIME) list.resize(TOTAL_LIST_SIZE_FOR_ALL_TIME);
    return list;
}

// Each level is derived from startingLevel and not from the previous level, so running this twice
// on one day changes nothing.
void AllTimeRankLoader::ModifyRankList(std::vector<PlayerRankingModel>& list) {
    const int32_t elapsed = WholeDays(DateTime::Now() - START_DATE());
    for (PlayerRankingModel& bot : list) bot.currentLevel = bot.startingLevel + ProgressGain(bot, elapsed);
}

// The roll-over test comes before the load because it may replace the very file that Load reads.
std::vector<PlayerRankingModel> WeeklyRankLoader::GetPlayerList() {
    SetUpWeekDetails();
    std::vector<PlayerRankingModel> list = Load(CURRENT_WEEK_DATA_JSON);
    if (list.empty()) return list;
    ModifyRankList(list);
    SortByLevel(list);
    return list;
}

// Elapsed days run from 0 on Monday to 6 on Sunday, so bots start afresh from startingLevel every
// week. Unlike on the all-time board, a negative gain is held at 0.
void WeeklyRankLoader::ModifyRankList(std::vector<PlayerRankingModel>& list) {
    const int32_t elapsed = WholeDays(DateTime::Now() - GetWeekStart());
    for (PlayerRankingModel& bot : list)
        bot.currentLevel = bot.startingLevel + std::max(ProgressGain(bot, elapsed), 0);
}

DateTime WeeklyRankLoader::GetWeekStart() {
    const DateTime today = DateTime::Today();
    const int dayOfWeek = static_cast<int>(today.GetDayOfWeek());
    // Turns the Sunday-first day number into days since Monday: Monday (1) gives 0, Wednesday (3)
    // gives 2 and Sunday (0) gives 6.
    return today.AddDays(-((dayOfWeek + 6) % 7)).Date();
}

int64_t WeeklyRankLoader::GetWeekEnd() {
    const DateTime today = DateTime::Today();
    const int dayOfWeek = static_cast<int>(today.GetDayOfWeek());
    // Sunday already ends the week, so it adds nothing, while Wednesday (3) adds 4 days.
    const int daysAhead = dayOfWeek == static_cast<int>(DayOfWeek::Sunday) ? 0 : 7 - dayOfWeek;
    // Whole days are added to the calendar reading, so 23:59:59 stays 23:59:59 across a change of the
    // clocks; the offset of that very moment then turns it into Unix seconds.
    const DateTime weekEnd = today.AddDays(daysAhead + 1).Date() - TimeSpan::FromSeconds(1);
    return DateTime(weekEnd.Ticks(), DateTimeKind::Local).ToUnixSeconds();
}

void WeeklyRankLoader::SetUpWeekDetails() {
    const int64_t weekEnd = GetWeekEnd();
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const int64_t stored = WeeklyRankingPrefs::LoadWeekEndTimestamp();
    // Equality returns too, so the week holds through its last second. After several weeks away
    // there is still one roll-over, straight to the present week.
    if (stored != 0 && now <= stored) return;

    WeeklyRankingPrefs::SaveWeekEndTimestamp(weekEnd);
    SetNewDataForNewWeek();
    UserData profile = UserDataPrefs::LoadUserData().value_or(UserData{});
    profile.WeeklyScore = 0;
    // This save also flushes the preferences, which takes the week end and pool position set above
    // to disk.
    UserDataPrefs::SaveUserData(profile);
    // The live profile is saved whole after every win, so it must forget the old week as well.
    GameController::UserProfileData().WeeklyScore = 0;
}

void WeeklyRankLoader::SetNewDataForNewWeek() {
    std::vector<PlayerRankingModel> pool = Load(WEEKLY_RANK_PATH);
    int position = WeeklyRankingPrefs::LoadPosition();
    // Position 0 means that nothing has been drawn yet. Later the pool is reshuffled once fewer
    // than 19 bots remain: a pool of 60 serves positions 0, 19 and 38, but 57 would need 76 and
    // starts over.
    if (position <= 0 || static_cast<int>(pool.size()) < position + TOTAL_LIST_SIZE_FOR_WEEKLY) {
        UpdateExistingWeeklyJson(pool);
        position = 0;
    }
    WeeklyRankingPrefs::SavePosition(position + TOTAL_LIST_SIZE_FOR_WEEKLY);
    // A pool shorter than a week's worth gives what it has.
    const auto first = pool.begin() + std::min<ptrdiff_t>(position, std::ssize(pool));
    const auto last = first + std::min<ptrdiff_t>(TOTAL_LIST_SIZE_FOR_WEEKLY, pool.end() - first);
    UpdateJsonForNewWeek({first, last});
}

// The shuffled order is written back because the stored position points into it in later weeks;
// against another order the next slice could repeat bots.
void WeeklyRankLoader::UpdateExistingWeeklyJson(std::vector<PlayerRankingModel>& list) {
    ShuffleList(list);
    if (!list.empty()) WriteList(WEEKLY_RANK_PATH, list);
}

// An empty draw leaves the file alone, so the previous week's bots stay on the board.
void WeeklyRankLoader::UpdateJsonForNewWeek(const std::vector<PlayerRankingModel>& list) {
    if (!list.empty()) WriteList(CURRENT_WEEK_DATA_JSON, list);
}

// Fisher-Yates from the back: each pass settles slot i - 1 and leaves a shorter front part. Range
// must exclude its upper bound, since i itself would index past the end on the first pass.
void WeeklyRankLoader::ShuffleList(std::vector<PlayerRankingModel>& list) {
    RandomGenerator generator(static_cast<uint64_t>(Services::Get<Clock>().UnixTicks()));
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
        const int j = generator.Range(0, i);
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
    }
}

// The whole text must be a number: "12x" or an overflowing value gives 0, which SetUpWeekDetails
// takes as no stored week.
int64_t WeeklyRankingPrefs::LoadWeekEndTimestamp() {
    const std::string text = Preferences::GetString(WEEK_END_TIMESTAMP_KEY, "0");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void WeeklyRankingPrefs::SaveWeekEndTimestamp(int64_t timestamp) {
    Preferences::SetString(WEEK_END_TIMESTAMP_KEY, std::to_string(timestamp));
}

int WeeklyRankingPrefs::LoadPosition() {
    return Preferences::GetInt(POSITION_KEY, 0);
}

// Holds where the next week's slice starts, not the present one's.
void WeeklyRankingPrefs::SavePosition(int position) {
    Preferences::SetInt(POSITION_KEY, position);
}

// The player is appended last and the sort is stable, so a bot of equal level ranks above the
// player: a score of 50 among bots at 70, 50 and 30 gets rank 3. Ties still get distinct ranks.
std::vector<RankData> RankWithPlayer(std::vector<PlayerRankingModel> bots, const UserData& player,
                                     int score) {
    // The -1 values fill the curve fields, which nothing here reads; the score goes straight into
    // currentLevel.
    bots.emplace_back(player.UserId, player.UserName, player.ProfileId, 1, -1, -1, score, -1, -1, -1);
    std::ranges::stable_sort(bots, std::greater{}, &PlayerRankingModel::currentLevel);
    std::vector<RankData> rows;
    rows.reserve(bots.size());
    int rank = 0;
    for (const PlayerRankingModel& model : bots)
        rows.emplace_back(model.userId, ++rank, model.profileId, model.userName, model.currentLevel);
    return rows;
}

int AllTimePlayerRank(const std::vector<RankData>& rows, const std::string& userId) {
    // The empty test must come first, as back() needs a row. On a short board of 50 bots a player
    // in last place gets 201, not 51.
    if (rows.empty() || rows.back().UserId() == userId)
        return AllTimeRankLoader::TOTAL_LIST_SIZE_FOR_ALL_TIME + 1;
    const auto found = std::ranges::find(rows, userId, &RankData::UserId);
    return found == rows.end() ? AllTimeRankLoader::TOTAL_LIST_SIZE_FOR_ALL_TIME + 1 : found->Rank();
}

} // namespace Pellio
