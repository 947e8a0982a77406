/*
 * Turns the authored mission and reward tables into a season's missions, and looks up single
 * definitions. GetChallengeInfoList draws a mission and a reward for each place, then sizes both
 * through the progress tables from the season number and the place. The draws share one generator,
 * `random`, so SeedFromClock has to run first: an unseeded state of 0 stays 0 and would pick the
 * first entry at every draw.
 */
#include "live/season/challenge_database.h"

#include "framework/language/language_utils.h"
#include "live/season/season_info.h"
#include "platform/core/log.h"

namespace Pellio {
namespace {

/// Any fixed word but 0 will do; this one is the usual example seed of the generator.
constexpr uint32_t SEED_FOR_ZERO = 2463534242u;

// The search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again. The placeholder must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Gives the first match, so a later duplicate is never seen. The pointer leads into the list
// itself and lasts until that vector changes; the cast on the null gives both returns one type.
template <class List, class Key, class Member>
auto* FindIn(const List& list, Key key, Member member) {
    for (const auto& entry : list)
        if (entry.*member == key) return &entry;
    return static_cast<const typename List::value_type*>(nullptr);
}

} // namespace

// The fallback climbs in size and never goes down: 30 coins without a small picture show the
// medium one, but 250 coins without a large one go to rewardSprite even when a medium one is set.
// The result is null if that is unset too.
const Sprite* RewardData::GetCoinSprite(int amount) const {
    const Sprite* choice = nullptr;
    if (amount < MEDIUM_COINS)
        choice = smallCoinSprite ? smallCoinSprite : mediumCoinSprite ? mediumCoinSprite : largeCoinSprite;
    else if (amount < LARGE_COINS)
        choice = mediumCoinSprite ? mediumCoinSprite : largeCoinSprite;
    else
        choice = largeCoinSprite;
    return choice ? choice : rewardSprite;
}

const Sprite* RewardData::GetRewardSprite(int amount) const {
    return IsCoinReward() ? GetCoinSprite(amount) : rewardSprite;
}

void ChallengeDatabase::SeedFromClock() {
    const auto seed = static_cast<uint32_t>(static_cast<uint64_t>(DateTime::Now().Ticks()));
    random.Seed(seed != 0 ? seed : SEED_FOR_ZERO);
}

// Retired definitions are searched as well, so missions drawn before the retirement still resolve.
// Callers must expect null.
const ChallengeData* ChallengeDatabase::GetChallengeData(ChallengeTypeEnum type) const {
    const ChallengeData* found = FindIn(challenges, type, &ChallengeData::challengeType);
    if (!found) Log::Error("ChallengeData for {} not found.", EnumName(type));
    return found;
}

const RewardData* ChallengeDatabase::GetRewardData(RewardTypeEnum type) const {
    const RewardData* found = FindIn(rewards, type, &RewardData::rewardType);
    if (!found) Log::Error("RewardData for {} not found.", EnumName(type));
    return found;
}

// With an empty table, at(0) throws std::out_of_range instead of reading past the end.
const ChallengeProgressInfo& ChallengeDatabase::GetChallengeProgressInfo(PlayTypeEnum playType) const {
    if (const auto* found = FindIn(challengeProgressInfos, playType, &ChallengeProgressInfo::playType))
        return *found;
    Log::Error("ChallengeProgressInfo for {} not found.", EnumName(playType));
    return challengeProgressInfos.at(0);
}

const RewardProgressInfo& ChallengeDatabase::GetRewardProgressInfo(RewardTypeEnum rewardType) const {
    if (const auto* found = FindIn(rewardProgressInfos, rewardType, &RewardProgressInfo::rewardType))
        return *found;
    Log::Error("RewardProgressInfo for {} not found.", EnumName(rewardType));
    return rewardProgressInfos.at(0);
}

std::vector<ChallengeInfo> ChallengeDatabase::GetChallengeInfoList(int seasonNumber) {
    std::vector<const ChallengeData*> playList;
    std::vector<const ChallengeData*> collectList;
    for (const ChallengeData& challenge : challenges)
        if (!challenge.retired)
            (challenge.playType == PlayTypeEnum::PLAY ? playList : collectList).push_back(&challenge);

    std::vector<ChallengeInfo> list;
    // With 15 missions and an interval of 4, places 4, 8 and 12 are play turns. The test for 0
    // guards the remainder and means no play turns at all.
    for (int i = 0; i < maxChallenges; ++i) {
        // C++'s remainder truncates, as the rule wants: an interval of -1 behaves as 1.
        const bool isPlayTurn = playChallengeInterval != 0 && (i + 1) % playChallengeInterval == 0;
        const auto& from = isPlayTurn && !playList.empty() ? playList : collectList;
        // An empty list here is a database without collect missions: there is nothing to draw.
        if (from.empty()) {
            Log::Error("There is no challenge to draw for mission {}.", i + 1);
            continue;
        }
        // Entries stay in the pool after a draw, so a season can hold the same mission twice. The
        // mission is drawn before its reward; swapping the two would change what a given seed
        // produces.
        const ChallengeData& challenge =
            *from[static_cast<size_t>(random.NextInt(static_cast<int>(from.size())))];
        // An empty reward table makes NextInt give 0, and at(0) then throws.
        const RewardData& reward =
            rewards.at(static_cast<size_t>(random.NextInt(static_cast<int>(rewards.size()))));
        const int count = GetDescriptionAndCount(challenge.playType, seasonNumber, i).second;
        list.emplace_back(challenge.challengeType, reward.rewardType,
                          UpdateDescription({}, challenge.playType, count, challenge.itemName), count,
                          GetRewardAmount(reward.rewardType, seasonNumber, i));
    }
    return list;
}

// A start of 20, 5 more per season and 2 more per place give 20 + 2 * 5 + 3 * 2 = 36 for season 2
// at index 3. Negative increments also come out right, since unsigned wrapping matches two's
// complement.
std::pair<std::string, int> ChallengeDatabase::GetDescriptionAndCount(PlayTypeEnum playType, int seasonNumber,
                                                                      int index) const {
    const ChallengeProgressInfo& info = GetChallengeProgressInfo(playType);
    // Wrapping, as 32-bit arithmetic does, rather than undefined.
    const uint32_t count =
        static_cast<uint32_t>(info.startCount) +
        static_cast<uint32_t>(seasonNumber) * static_cast<uint32_t>(info.seasonWiseIncrement) +
        static_cast<uint32_t>(index) * static_cast<uint32_t>(info.indexWiseIncrement);
    return {info.description, static_cast<int>(count)};
}

int ChallengeDatabase::GetRewardAmount(RewardTypeEnum rewardType, int seasonNumber, int position) const {
    const RewardProgressInfo& info = GetRewardProgressInfo(rewardType);
    // The product in single precision, truncated toward zero before it is added.
    const float alongSeason = info.indexWiseIncrement * static_cast<float>(position);
    return info.startCount + seasonNumber * info.seasonWiseIncrement + static_cast<int>(alongSeason);
}

// Any play type other than PLAY gets the collect text.
std::string ChallengeDatabase::UpdateDescription(const std::string&, PlayTypeEnum playType, int count,
                                                 const std::string& itemName) {
    if (playType == PlayTypeEnum::PLAY) {
        std::string text = LanguageUtils::GetLocaleString("Play_levels_challenge_text");
        ReplaceAll(text, "{count}", std::to_string(count));
        return text;
    }
    std::string text = LanguageUtils::GetLocaleString("Collect_all");
    ReplaceAll(text, "{count}", std::to_string(count));
    // The item is a key of the string table, so the colour is named in the player's language too.
    ReplaceAll(text, "{items}", LanguageUtils::GetLocaleString(itemName));
    return text;
}

} // namespace Pellio
