/*
 * Decides whether a level is played without its special effects, from how many of the recently
 * recorded levels were lost. `UpdateLevelStatus` feeds the results in; `IsDisableSpecialEffects`
 * reads both maps back from the preferences, decides and stores its answer. A level without a
 * recorded result is judged afresh from the losses, while one that has a result repeats its stored
 * decision. Both update methods write their map out at once.
 */
#include "gameplay/difficulty/game_difficulty.h"

#include "framework/save/serialization.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

#include <algorithm>

namespace Corvane::Stavoro {
namespace {

// Tuning values that remote configuration copies into the preferences store.
constexpr std::string_view TOTAL_GAMES_FOR_DIFFICULTY_KEY = "TOTAL_GAMES_FOR_DIFFICULTY_KEY";
constexpr std::string_view GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY = "GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY";
constexpr int DEFAULT_TOTAL_GAMES_FOR_DIFFICULTY = 8;
constexpr int DEFAULT_GAMES_LOST_COUNT_FOR_DIFFICULTY = 2;

struct Maps {
    std::map<int, int> levelStatusMap;
    // Holds the answers of `IsDisableSpecialEffects` by level, so true means that the effects are
    // off.
    std::map<int, bool> levelWithSpecialEffects;
};

Maps& State() {
    return Launch::State<Maps>();
}

/// A count that is not positive makes no sense here: as a window of results it would empty the map
/// forever, and as a number of losses it would switch effects off for every player. The default holds.
int PositiveOrDefault(std::string_view key, int fallback) {
    const int value = Preferences::GetInt(key, fallback);
    return value > 0 ? value : fallback;
}

int TotalGamesForDifficulty() {
    return PositiveOrDefault(TOTAL_GAMES_FOR_DIFFICULTY_KEY, DEFAULT_TOTAL_GAMES_FOR_DIFFICULTY);
}

int GamesLostCountForDifficulty() {
    return PositiveOrDefault(GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY, DEFAULT_GAMES_LOST_COUNT_FOR_DIFFICULTY);
}

template <class TValue>
void Load(std::string_view key, std::map<int, TValue>& map) {
    if (!Preferences::HasKey(key)) return;
    try {
        // Parsing comes before the assignment, so text that cannot be read leaves the map in
        // memory as it was, just as a missing key does.
        map = FromJson<Pellio::Serialization<int, TValue>>(Preferences::GetString(key),
                                                           "The preference " + std::string(key))
                  .ToDictionary();
    } catch (const std::exception& error) {
        Log::Warning("The preference {} could not be read, and is ignored: {}", key, error.what());
    }
}

template <class TValue>
void Save(std::string_view key, const std::map<int, TValue>& map) {
    Preferences::SetString(key, ToJson(Pellio::Serialization<int, TValue>(map)));
    Preferences::Save();
}

} // namespace

void GameDifficulty::UpdateLevelStatus(int level, int status) {
    auto& map = State().levelStatusMap;
    // Only the first result of a level newer than every recorded one counts. The map is ordered, so its
    // last key is the highest.
    if (!map.empty() && map.rbegin()->first >= level) return;
    // With a limit of 8 and levels 3 to 10 on record, a result for level 11 pushes out level 3.
    // Several entries may go at once, since the limit is read anew here and may have shrunk. It is
    // at least 1, so the cast cannot wrap.
    const auto limit = static_cast<size_t>(TotalGamesForDifficulty());
    while (map.size() >= limit) map.erase(map.begin());
    map[level] = status;
    SaveLevelStatusMap();
}

bool GameDifficulty::IsDisableSpecialEffects(int level) {
    LoadLevelStatusMap();
    LoadLevelWithSpecialEffects();
    const Maps& state = State();

    bool answer = false;
    if (state.levelStatusMap.empty()) {
        answer = false;
    } else if (!state.levelStatusMap.contains(level)) {
        // No result for this level yet, so the losses decide: with the default threshold of 2, a
        // record of LOSE, WIN, LOSE gives true.
        const auto losses = std::ranges::count_if(state.levelStatusMap, [](const auto& entry) {
            return entry.second == static_cast<int>(WIN_STATUS::LOSE);
        });
        answer = losses >= GamesLostCountForDifficulty();
    } else {
        // A level with a result but no stored decision keeps its effects.
        const auto decision = state.levelWithSpecialEffects.find(level);
        answer = decision != state.levelWithSpecialEffects.end() && decision->second;
    }
    UpdateLevelWithSpecialEffects(level, answer);
    return answer;
}

void GameDifficulty::UpdateLevelWithSpecialEffects(int level, bool hasSpecialEffects) {
    auto& map = State().levelWithSpecialEffects;
    // A level already in the map overwrites its own entry and needs no room. Otherwise, at the
    // maximum, the lowest level number goes, which need not be the oldest decision.
    if (!map.contains(level) && map.size() >= static_cast<size_t>(MAX_LEVELS_TO_SAVE)) map.erase(map.begin());
    map[level] = hasSpecialEffects;
    SaveLevelWithSpecialEffects();
}

void GameDifficulty::LoadLevelStatusMap() {
    Load(LEVEL_STATUS_MAP, State().levelStatusMap);
}

void GameDifficulty::LoadLevelWithSpecialEffects() {
    Load(LEVEL_WITH_SPECIAL_EFFECTS, State().levelWithSpecialEffects);
}

void GameDifficulty::SaveLevelStatusMap() {
    Save(LEVEL_STATUS_MAP, State().levelStatusMap);
}

void GameDifficulty::SaveLevelWithSpecialEffects() {
    Save(LEVEL_WITH_SPECIAL_EFFECTS, State().levelWithSpecialEffects);
}

const std::map<int, int>& GameDifficulty::LevelStatusMap() {
    return State().levelStatusMap;
}

const std::map<int, bool>& GameDifficulty::LevelWithSpecialEffects() {
    return State().levelWithSpecialEffects;
}

} // namespace Corvane::Stavoro
