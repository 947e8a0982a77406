#pragma once

// The live season: kept while its end date has not passed, replaced by a newly drawn one at the first access
// after it. Gameplay reports progress into a pending delta, which the main menu applies.
//
// Invariant: every change to the season is written to its record file before the call returns.

#include "live/season/challenge_database.h"
#include "live/season/season_info.h"

#include <optional>

namespace Pellio {

inline namespace Season {

/// Draws the season that follows `current`, or the first one.
class NewSeasonGenerator {
public:
    NewSeasonGenerator(const std::optional<SeasonInfo>& current, ChallengeDatabase& database)
        : currentSeasonInfo(current), challengeDatabase(database) {}

    /// The current season itself while it has not ended.
    SeasonInfo GenerateNewSeason();

private:
    const std::optional<SeasonInfo>& currentSeasonInfo;
    ChallengeDatabase& challengeDatabase;
    SeasonInfo newSeasonInfo;
};

} // namespace Season

class CurrentSeasonHandler {
public:
    /// Loads the record, or draws a new season when there is none, it has ended or it cannot be played on.
    explicit CurrentSeasonHandler(ChallengeDatabase& database);

    SeasonInfo& GetCurrentSeasonInfo();
    const std::optional<SeasonInfo>& CurrentSeasonInfo() const { return currentSeasonInfo; }
    ChallengeDatabase& GetChallengeDatabase() const { return challengeDatabase; }

    void SaveSeason();

    /// The mission being worked on, its text in the current language; none once every one is done.
    ChallengeInfo* GetCurrentChallengeInfo();
    void UpdateChallengeTranslation(ChallengeInfo& challengeInfo) const;

    const RewardData* GetChallengeRewardData(RewardTypeEnum type) const;
    const ChallengeData* GetChallengeDataByType(ChallengeTypeEnum type) const;

    /// The mission before the current one, which a completed season shows; none before the first.
    ChallengeInfo* GetLastChallengeInfo();
    bool IsSeasonCompleted();

    /// Adds to the pending delta when the report fits the current mission: its play type and, for a collect
    /// mission, its colour.
    void UpdateCurrentChallengeDelta(PlayTypeEnum playType, int deltaCount, LevelElement::Type type);

    /// Applies the pending delta. A mission that reaches its target is done, its surplus dropped, and its
    /// reward amount returned; otherwise 0. At most one mission completes per call.
    int UpdateChallengeProgressAndGetReward();

    /// The largest unit of the time left: "3d", "5h", "12m" or "40s".
    std::string GetTimeLeftText();

private:
    ChallengeDatabase& challengeDatabase;
    std::optional<SeasonInfo> currentSeasonInfo;
};

} // namespace Pellio
