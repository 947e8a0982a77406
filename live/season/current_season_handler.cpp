/*
 * Keeps a season playable: the saved record is loaded and checked, and a freshly drawn season
 * takes its place once the end date has passed. Queries about the season or its missions go
 * through GetCurrentSeasonInfo, so even a plain question can replace and save the season, after
 * which mission pointers handed out earlier must not be used. Gameplay adds to the pending delta;
 * a later call moves that delta into progress and may finish the mission.
 */
#include "live/season/current_season_handler.h"
#include "framework/language/language_utils.h"

#include "framework/save/pellio_save.h"
#include "platform/core/log.h"

#include <fmt/format.h>

namespace Pellio {

// Returns the first fault found, worded for the log; an empty string means the record can be
// played on.
std::string SeasonInfo::Fault(const ChallengeDatabase& database) const {
    if (seasonNumber < 1) return fmt::format("season number {}", seasonNumber);
    if (startDateString.empty() || !DateTime::Parse(startDateString)) return "the start date";
    if (endDateString.empty() || !DateTime::Parse(endDateString)) return "the end date";
    if (totalChallenges != static_cast<int>(challenges.size()))
        return fmt::format("{} missions counted but {} listed", totalChallenges, challenges.size());
    // An index equal to the count passes: with 5 missions, 0 to 4 name a mission and 5 marks a
    // completed season.
    if (currentChallengeIndex < 0 || currentChallengeIndex > totalChallenges)
        return fmt::format("mission index {} of {}", currentChallengeIndex, totalChallenges);
    if (currentChallengeProgress < 0 || currentChallengeNewDelta < 0) return "negative progress";
    // Kinds are stored as plain numbers, so a record can hold one that the database or the enum
    // does not know.
    for (const ChallengeInfo& challenge : challenges) {
        const bool knownChallenge = std::ranges::any_of(database.challenges, [&](const ChallengeData& data) {
            return data.challengeType == challenge.challengeDataType;
        });
        if (!knownChallenge)
            return fmt::format("challenge kind {}", static_cast<int>(challenge.challengeDataType));
        if (EnumName(challenge.rewardDataType).empty())
            return fmt::format("reward kind {}", static_cast<int>(challenge.rewardDataType));
    }
    return {};
}

SeasonInfo NewSeasonGenerator::GenerateNewSeason() {
    const DateTime now = DateTime::Now();
    if (currentSeasonInfo && currentSeasonInfo->EndDate() > now) {
        Log::Info("Current season is still active. Cannot generate a new season.");
        return *currentSeasonInfo;
    }
    newSeasonInfo = {};
    // Season 4 is followed by 5; without a record, numbering starts at 1.
    newSeasonInfo.seasonNumber = currentSeasonInfo ? currentSeasonInfo->seasonNumber + 1 : 1;
    newSeasonInfo.seasonName = std::to_string(newSeasonInfo.seasonNumber);
    newSeasonInfo.SetStartDate(now);
    newSeasonInfo.SetEndDate(now.AddDays(challengeDatabase.seasonLengthInDays));
    newSeasonInfo.challenges = challengeDatabase.GetChallengeInfoList(newSeasonInfo.seasonNumber);
    // The database's count, unless it lacked the missions to fill it.
    newSeasonInfo.totalChallenges = static_cast<int>(newSeasonInfo.challenges.size());
    return newSeasonInfo;
}

CurrentSeasonHandler::CurrentSeasonHandler(ChallengeDatabase& database) : challengeDatabase(database) {
    currentSeasonInfo = PellioSave::Load<SeasonInfo>();
    if (currentSeasonInfo) {
        if (const std::string fault = currentSeasonInfo->Fault(challengeDatabase); !fault.empty()) {
            // A number of -3 is raised to 0 here, so the next season becomes 1.
            Log::Error("The season file cannot be played on ({}). Starting a new season.", fault);
            // An ended season is replaced below; its number carries on when it is one.
            currentSeasonInfo->seasonNumber = std::max(currentSeasonInfo->seasonNumber, 0);
            // An empty end date reads as the earliest date, so the call below treats the record as
            // ended and draws a new season.
            currentSeasonInfo->endDateString.clear();
        }
    }
    GetCurrentSeasonInfo();
}

SeasonInfo& CurrentSeasonHandler::GetCurrentSeasonInfo() {
    // A season whose end equals the present moment still counts as running.
    if (currentSeasonInfo && currentSeasonInfo->EndDate() >= DateTime::Now()) return *currentSeasonInfo;
    Log::Info("No current season found. Generating a new season.");
    // The generator reads the current season by reference, so its result must be complete before
    // that season is overwritten.
    SeasonInfo next = NewSeasonGenerator(currentSeasonInfo, challengeDatabase).GenerateNewSeason();
    currentSeasonInfo = std::move(next);
    SaveSeason();
    return *currentSeasonInfo;
}

void CurrentSeasonHandler::SaveSeason() {
    if (currentSeasonInfo && PellioSave::Save(*currentSeasonInfo))
        Log::Info("Season data saved successfully!");
}

// The pointer leads into the season's own mission list. A completed season ends in the error
// branch, so check IsSeasonCompleted first where that is an expected state.
ChallengeInfo* CurrentSeasonHandler::GetCurrentChallengeInfo() {
    SeasonInfo& season = GetCurrentSeasonInfo();
    const int index = season.currentChallengeIndex;
    if (index < 0 || index >= static_cast<int>(season.challenges.size())) {
        Log::Error("Current challenge index is out of bounds.");
        return nullptr;
    }
    ChallengeInfo& challenge = season.challenges[static_cast<size_t>(index)];
    UpdateChallengeTranslation(challenge);
    return &challenge;
}

// Rewrites the text in memory without saving it. A mission whose kind has no data keeps its old
// text.
void CurrentSeasonHandler::UpdateChallengeTranslation(ChallengeInfo& challengeInfo) const {
    const ChallengeData* data = challengeDatabase.GetChallengeData(challengeInfo.challengeDataType);
    if (!data) return;
    challengeInfo.challengeDescription = ChallengeDatabase::UpdateDescription(
        challengeInfo.challengeDescription, data->playType, challengeInfo.challengeCount, data->itemName);
}

const RewardData* CurrentSeasonHandler::GetChallengeRewardData(RewardTypeEnum type) const {
    return challengeDatabase.GetRewardData(type);
}

const ChallengeData* CurrentSeasonHandler::GetChallengeDataByType(ChallengeTypeEnum type) const {
    return challengeDatabase.GetChallengeData(type);
}

// At index 0 this looks at -1 and returns null; in a completed season of 5 missions it returns the
// one at 4.
ChallengeInfo* CurrentSeasonHandler::GetLastChallengeInfo() {
    SeasonInfo& season = GetCurrentSeasonInfo();
    const int index = season.currentChallengeIndex - 1;
    if (index < 0 || index >= static_cast<int>(season.challenges.size())) return nullptr;
    return &season.challenges[static_cast<size_t>(index)];
}

// After the end date this answers for the newly drawn season. A season drawn without missions is
// completed at once, as 0 >= 0.
bool CurrentSeasonHandler::IsSeasonCompleted() {
    const SeasonInfo& season = GetCurrentSeasonInfo();
    return season.currentChallengeIndex >= season.totalChallenges;
}

void CurrentSeasonHandler::UpdateCurrentChallengeDelta(PlayTypeEnum playType, int deltaCount,
                                                       LevelElement::Type type) {
    // A completed season has no current mission, and that is no fault: the report is simply not wanted.
    if (IsSeasonCompleted()) return;
    const ChallengeInfo* challenge = GetCurrentChallengeInfo();
    if (!challenge) return;
    const ChallengeData* data = challengeDatabase.GetChallengeData(challenge->challengeDataType);
    if (!data || data->playType != playType) return;
    // The colour matters for collect missions alone; for PLAY reports `type` is ignored.
    if (playType == PlayTypeEnum::COLLECT && data->type != type) return;
    currentSeasonInfo->currentChallengeNewDelta += deltaCount;
    SaveSeason();
}

// With progress 7, delta 5 and target 10, progress becomes 12, the index moves on, progress
// restarts at 0 and the reward amount is returned. With delta 2 it stops at 9 and returns 0.
int CurrentSeasonHandler::UpdateChallengeProgressAndGetReward() {
    const ChallengeInfo* challenge = GetCurrentChallengeInfo();
    if (!challenge) {
        Log::Error("No current challenge info found.");
        return 0;
    }
    // The lookup above has made sure that a season is present.
    SeasonInfo& season = *currentSeasonInfo;
    season.currentChallengeProgress += season.currentChallengeNewDelta;
    // Cleared before the save, so that a reload cannot apply the same delta twice.
    season.currentChallengeNewDelta = 0;
    SaveSeason();
    if (season.currentChallengeProgress < challenge->challengeCount) return 0;

    const int reward = challenge->rewardCount;
    season.currentChallengeIndex += 1;
    season.currentChallengeProgress = 0;
    // If the game stopped between the two saves, the record would hold the full progress with no
    // delta, and the next call would complete the mission.
    SaveSeason();
    return reward;
}

std::string CurrentSeasonHandler::GetTimeLeftText() {
    const TimeSpan left = GetCurrentSeasonInfo().EndDate() - DateTime::Now();
    // An ended season is replaced by the call above, so this mainly covers an end date passing
    // between the two clock readings.
    if (left.TotalSeconds() <= 0) return "0s";
    const auto unit = [](const char* key, int count) {
        return LanguageUtils::GetLocaleString(key, {{"0", count}});
    };
    // Units are tried from largest to smallest and the rest is dropped: 2 days and 5 hours show as
    // 2 days.
    if (left.Days() >= 1) return unit("Time_days", left.Days());
    if (left.Hours() >= 1) return unit("Time_hours", left.Hours());
    if (left.Minutes() >= 1) return unit("Time_minutes", left.Minutes());
    return unit("Time_seconds", left.Seconds());
}

} // namespace Pellio
