#pragma once

// The season as it is kept in the record file SeasonInfo.json: nine members, the kinds as numbers.

#include "live/season/challenges_enums.h"
#include "platform/core/date_time.h"

#include <vector>

namespace Pellio {

struct ChallengeDatabase;

/// One generated mission.
struct ChallengeInfo {
    ChallengeTypeEnum challengeDataType = ChallengeTypeEnum::CH_1;
    RewardTypeEnum rewardDataType = RewardTypeEnum::Coins;
    std::string challengeDescription; ///< In the language of the moment it was last made.
    int challengeCount = 0;           ///< The target.
    int rewardCount = 0;

    ChallengeInfo() = default;
    ChallengeInfo(ChallengeTypeEnum challengeDataType, RewardTypeEnum rewardDataType,
                  std::string challengeDescription, int challengeCount, int rewardCount)
        : challengeDataType(challengeDataType), rewardDataType(rewardDataType),
          challengeDescription(std::move(challengeDescription)), challengeCount(challengeCount),
          rewardCount(rewardCount) {}

    template <class Visitor>
    void Fields(Visitor& field) {
        field("challengeDataType", challengeDataType);
        field("rewardDataType", rewardDataType);
        field("challengeDescription", challengeDescription);
        field("challengeCount", challengeCount, AtLeast(0));
        field("rewardCount", rewardCount, AtLeast(0));
    }
};

inline namespace Season {

/// Invariant, once checked on loading: `totalChallenges` is the number of `challenges`, and
/// `currentChallengeIndex` lies in 0..totalChallenges, where the last value means every mission is done.
struct SeasonInfo {
    int seasonNumber = 0;
    std::string seasonName;
    std::string startDateString; ///< Local time, in round-trip form with its offset.
    std::string endDateString;
    int currentChallengeIndex = 0;
    int currentChallengeProgress = 0; ///< Applied to the current mission.
    int currentChallengeNewDelta = 0; ///< Reported, applied when the main menu next shows the mission.
    int totalChallenges = 0;
    std::vector<ChallengeInfo> challenges;

    /// The earliest date when the text is empty or cannot be read.
    DateTime StartDate() const { return ReadDate(startDateString); }
    DateTime EndDate() const { return ReadDate(endDateString); }
    void SetStartDate(DateTime value) { startDateString = value.ToRoundTripText(); }
    void SetEndDate(DateTime value) { endDateString = value.ToRoundTripText(); }

    /// Why the record cannot be played on as it stands, or nothing when it can.
    std::string Fault(const ChallengeDatabase& database) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        constexpr auto COUNT = AtLeast(0);
        field("seasonNumber", seasonNumber, COUNT);
        field("seasonName", seasonName);
        field("startDateString", startDateString);
        field("endDateString", endDateString);
        field("currentChallengeIndex", currentChallengeIndex, COUNT);
        field("currentChallengeProgress", currentChallengeProgress, COUNT);
        field("currentChallengeNewDelta", currentChallengeNewDelta, COUNT);
        field("totalChallenges", totalChallenges, COUNT);
        field("challenges", challenges);
    }

private:
    static DateTime ReadDate(const std::string& text) {
        if (text.empty()) return {};
        return DateTime::Parse(text).value_or(DateTime{});
    }
};

} // namespace Season
} // namespace Pellio
