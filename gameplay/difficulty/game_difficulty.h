#pragma once

#include "framework/common.h"

#include <map>
#include <string_view>

namespace Corvane::Stavoro {

/// Eases the game for a player who has been losing: a level first loaded after enough recent losses is
/// played without its special effects (reserved seats excepted). Two small maps in the preferences store
/// remember the first result of each recent level and the decision taken for each level, so that the
/// retries of a level keep the decision of its first load. Level numbers count from 1.
class GameDifficulty {
public:
    enum class WIN_STATUS { LOSE = 0, WIN = 1 };

    static constexpr std::string_view LEVEL_STATUS_MAP = "levelStatusMap";
    static constexpr std::string_view LEVEL_WITH_SPECIAL_EFFECTS = "levelWithSpecialEffects";

    /// The most decisions that are kept.
    static constexpr int MAX_LEVELS_TO_SAVE = 20;

    /// Only the first result of a level newer than every recorded one counts.
    static void UpdateLevelStatus(int level, int status);

    /// The decision for a level: true when it is to be played without its special effects. It is
    /// stored, so that it holds for the level's retries.
    static bool IsDisableSpecialEffects(int level);

    static void UpdateLevelWithSpecialEffects(int level, bool hasSpecialEffects);

    static void LoadLevelStatusMap();
    static void LoadLevelWithSpecialEffects();
    static void SaveLevelStatusMap();
    static void SaveLevelWithSpecialEffects();

    /// What is in memory now; for tests and the debug panel.
    static const std::map<int, int>& LevelStatusMap();
    static const std::map<int, bool>& LevelWithSpecialEffects();
};

} // namespace Corvane::Stavoro
