#pragma once

#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_element.h"

#include <vector>

namespace Corvane::Stavoro {

/// Every level, and the kinds of element that levels are built from.
struct LevelDatabase {
    /// At least one, and at least one with `useInRandomizer`, as `LoadLevels` guarantees.
    std::vector<LevelData> levels;
    std::vector<LevelElement> levelElements;

    /// One template for each kind of special effect; each carries an `ElementSpecialEffect`.
    std::vector<Prefab> specialEffects;

    /// Create and destroy the pools of all the elements.
    void Initialise();
    void Unload();

    int AmountOfLevels() const { return static_cast<int>(levels.size()); }

    /// The index is clamped. A change made to the level lasts for the rest of the run.
    LevelData& GetLevel(int levelIndex);

    /// Which level to play as the player's `displayLevelNumber`: that very one while the list lasts. Past
    /// its end, the last played one when replaying, or else a draw among it and the `useInRandomizer` ones.
    int GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const;
};

} // namespace Corvane::Stavoro
