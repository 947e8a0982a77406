#pragma once

#include "framework/common.h"

#include <cstdint>
#include <string>

namespace Pellio {

/// A simulated player, as the bot lists hold it. Its level is computed from the clock by its curve:
/// `rateOfProgressDaily` levels on the first day, falling by `decreaseRateForProgress` each day down to
/// `finalRateOfProgress`, and no more progress after `saturationDays`.
struct PlayerRankingModel {
    std::string userId;
    std::string userName;
    int32_t profileId = 0;
    int32_t gender = 0;
    int32_t startingLevel = 0;
    int32_t rateOfProgressDaily = 0;
    int32_t currentLevel = 0; ///< Computed at every load; the list file's value is overwritten.
    int32_t decreaseRateForProgress = 0;
    int32_t finalRateOfProgress = 0;
    int32_t saturationDays = 0;

    PlayerRankingModel() = default;
    PlayerRankingModel(std::string userId, std::string userName, int32_t profileId, int32_t gender,
                       int32_t startingLevel, int32_t rateOfProgressDaily, int32_t currentLevel,
                       int32_t decreaseRateForProgress, int32_t finalRateOfProgress, int32_t saturationDays)
        : userId(std::move(userId)), userName(std::move(userName)), profileId(profileId), gender(gender),
          startingLevel(startingLevel), rateOfProgressDaily(rateOfProgressDaily), currentLevel(currentLevel),
          decreaseRateForProgress(decreaseRateForProgress), finalRateOfProgress(finalRateOfProgress),
          saturationDays(saturationDays) {}

    template <class Visitor>
    void Fields(Visitor& field) {
        field("userId", userId);
        field("userName", userName);
        field("profileId", profileId);
        field("gender", gender);
        field("startingLevel", startingLevel);
        field("rateOfProgressDaily", rateOfProgressDaily);
        field("currentLevel", currentLevel);
        field("decreaseRateForProgress", decreaseRateForProgress);
        field("finalRateOfProgress", finalRateOfProgress);
        field("saturationDays", saturationDays);
    }
};

/// One row of a ranked board.
class RankData {
public:
    RankData(std::string userId, int rank, int profileId, std::string playerName, int score)
        : userId(std::move(userId)), playerName(std::move(playerName)), rank(rank), profileId(profileId),
          score(score) {}

    const std::string& UserId() const { return userId; }
    void SetUserId(std::string value) { userId = std::move(value); }
    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }
    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(std::string value) { playerName = std::move(value); }
    int ProfileId() const { return profileId; }
    void SetProfileId(int value) { profileId = value; }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }

private:
    std::string userId;
    std::string playerName;
    int rank;
    int profileId;
    int score;
};

} // namespace Pellio
