/*
 * Prepares the element pools and picks the level to play.
 */
#include "gameplay/levels/level_database.h"

#include "platform/core/random.h"

namespace Corvane::Stavoro {

void LevelDatabase::Initialise() {
    for (LevelElement& element : levelElements) element.Init();
}

void LevelDatabase::Unload() {
    for (LevelElement& element : levelElements) element.Unload();
}

LevelData& LevelDatabase::GetLevel(int levelIndex) {
    // The inner `min` caps at the last index and the outer `max` lifts negatives to 0.
    return levels.at(std::max(0, std::min(levelIndex, AmountOfLevels() - 1)));
}

int LevelDatabase::GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber,
                                       bool replayingLevel) const {
    if (displayLevelNumber >= 0 && displayLevelNumber < AmountOfLevels()) return displayLevelNumber;
    if (replayingLevel) return lastPlayedLevelNumber;

    std::vector<int> candidates;
    // With three levels, the second not drawable and the first just played, the candidates are 0
    // and 2; a level can therefore repeat.
    for (int index = 0; index < AmountOfLevels(); ++index)
        if (index == lastPlayedLevelNumber || levels[index].useInRandomizer) candidates.push_back(index);
    return candidates.at(Random().Range(0, static_cast<int>(candidates.size())));
}

} // namespace Corvane::Stavoro
