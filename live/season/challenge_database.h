#pragma once

// The authored definitions of season missions and rewards, the rules that size them, and the generator that
// draws a season's missions from them.

#include "gameplay/levels/level_element.h"
#include "live/season/challenges_enums.h"
#include "platform/core/json_reader.h"
#include "platform/scene/sprite.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Pellio {

struct ChallengeInfo;

/// One mission definition.
struct ChallengeData {
    ChallengeTypeEnum challengeType = ChallengeTypeEnum::CH_1;
    PlayTypeEnum playType = PlayTypeEnum::COLLECT;
    std::string itemName; ///< The string-table key of what a collect mission names, such as its colour.
    const Sprite* imageSprite = nullptr;
    LevelElement::Type type = LevelElement::Type::Empty; ///< The colour a collect mission counts.
    /// Kept so that a season drawn with it still reads and counts, but never drawn again: a mission that the
    /// levels cannot keep up with would stall a season.
    bool retired = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("challengeType", challengeType);
        field("playType", playType);
        field("itemName", itemName);
        field("imageSprite", imageSprite);
        field("type", type);
        field("retired", retired);
    }
};

/// How the target of one play type grows along a season and from season to season.
struct ChallengeProgressInfo {
    PlayTypeEnum playType = PlayTypeEnum::COLLECT;
    std::string description; ///< For authors only.
    int32_t startCount = 0;
    int32_t seasonWiseIncrement = 0;
    int32_t indexWiseIncrement = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("playType", playType);
        field("description", description);
        field("startCount", startCount);
        field("seasonWiseIncrement", seasonWiseIncrement);
        field("indexWiseIncrement", indexWiseIncrement);
    }
};

/// One reward kind and its pictures.
struct RewardData {
    /// Where the coin pictures change: below the first the small one, from the second on the large one.
    static constexpr int MEDIUM_COINS = 50;
    static constexpr int LARGE_COINS = 200;

    RewardTypeEnum rewardType = RewardTypeEnum::Coins;
    std::string rewardName;
    int rewardInitialAmount = 0; ///< For authors only.
    const Sprite* rewardSprite = nullptr;
    const Sprite* smallCoinSprite = nullptr;
    const Sprite* mediumCoinSprite = nullptr;
    const Sprite* largeCoinSprite = nullptr;

    bool IsCoinReward() const { return rewardType == RewardTypeEnum::Coins; }

    /// The picture of that many coins: the nearest set one at or above its size, else `rewardSprite`.
    const Sprite* GetCoinSprite(int amount) const;
    const Sprite* GetRewardSprite(int amount) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("rewardType", rewardType);
        field("rewardName", rewardName);
        field("rewardInitialAmount", rewardInitialAmount);
        field("rewardSprite", rewardSprite);
        field("smallCoinSprite", smallCoinSprite);
        field("mediumCoinSprite", mediumCoinSprite);
        field("largeCoinSprite", largeCoinSprite);
    }
};

/// How the amount of one reward kind grows.
struct RewardProgressInfo {
    RewardTypeEnum rewardType = RewardTypeEnum::Coins;
    int startCount = 0;
    int seasonWiseIncrement = 0;
    float indexWiseIncrement = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("rewardType", rewardType);
        field("startCount", startCount);
        field("seasonWiseIncrement", seasonWiseIncrement);
        field("indexWiseIncrement", indexWiseIncrement);
    }
};

/// Marsaglia's xorshift on one 32-bit word (shifts 13, 17, 5), so that a season's draws can be replayed.
class SeasonRandom {
public:
    uint32_t state = 0;

    void Step() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
    }

    /// The state becomes the seed, then takes one step.
    void Seed(uint32_t seed) {
        state = seed;
        Step();
    }

    /// In 0..n-1, from the state before the step; 0 for an n of 0 or less.
    int NextInt(int n) {
        const uint32_t drawn = state;
        Step();
        if (n <= 0) return 0;
        return static_cast<int>((static_cast<uint64_t>(drawn) * static_cast<uint64_t>(n)) >> 32);
    }
};

/// Everything a season is made from. Lookups that find nothing log an error.
struct ChallengeDatabase {
    static constexpr int DEFAULT_MAX_CHALLENGES = 15;
    static constexpr int DEFAULT_SEASON_LENGTH_IN_DAYS = 10;
    static constexpr int DEFAULT_PLAY_CHALLENGE_INTERVAL = 4;

    std::vector<ChallengeData> challenges;
    std::vector<RewardData> rewards;
    std::vector<ChallengeProgressInfo> challengeProgressInfos;
    std::vector<RewardProgressInfo> rewardProgressInfos;
    int maxChallenges = DEFAULT_MAX_CHALLENGES;
    int seasonLengthInDays = DEFAULT_SEASON_LENGTH_IN_DAYS;
    int playChallengeInterval = DEFAULT_PLAY_CHALLENGE_INTERVAL;

    /// The generator's state while the database is loaded; never saved.
    SeasonRandom random;

    /// Done when the database is loaded: from the low 32 bits of the local clock's ticks. Those bits being 0
    /// would freeze the generator at 0, so that one seed is replaced.
    void SeedFromClock();

    const ChallengeData* GetChallengeData(ChallengeTypeEnum type) const;
    const RewardData* GetRewardData(RewardTypeEnum type) const;

    /// The first entry stands in for a missing one; the array must not be empty.
    const ChallengeProgressInfo& GetChallengeProgressInfo(PlayTypeEnum playType) const;
    const RewardProgressInfo& GetRewardProgressInfo(RewardTypeEnum rewardType) const;

    /// `maxChallenges` new missions: a play mission at every `playChallengeInterval`-th place while there
    /// is one to draw, else a collect mission, each with a reward drawn after it.
    std::vector<ChallengeInfo> GetChallengeInfoList(int seasonNumber);

    std::pair<std::string, int> GetDescriptionAndCount(PlayTypeEnum playType, int seasonNumber,
                                                       int index) const;
    int GetRewardAmount(RewardTypeEnum rewardType, int seasonNumber, int position) const;

    /// The mission text in the current language; `description` is not used.
    static std::string UpdateDescription(const std::string& description, PlayTypeEnum playType, int count,
                                         const std::string& itemName);

    template <class Visitor>
    void Fields(Visitor& field) {
        field("challenges", challenges);
        field("rewards", rewards);
        field("challengeProgressInfos", challengeProgressInfos);
        field("rewardProgressInfos", rewardProgressInfos);
        field("maxChallenges", maxChallenges, Between(1, 1000));
        field("seasonLengthInDays", seasonLengthInDays, Between(1, 3650));
        field("playChallengeInterval", playChallengeInterval);
    }
};

} // namespace Pellio
