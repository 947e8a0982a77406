/*
 * Answers questions about a loaded level by searching its lists on each call; nothing is cached,
 * so edits to the level show at once.
 */
#include "gameplay/levels/level_data.h"

#include <algorithm>

namespace Corvane::Stavoro {

const SpawnerData* LevelData::GetExtraData(ElementPosition objectPosition,
                                           const LevelElement& levelElement) const {
    if (levelElement.elementType != LevelElement::Type::Spawner) return nullptr;
    // The result points into `spawnerData`, so it must not be kept across a change to that vector.
    const auto found = std::ranges::find(spawnerData, objectPosition, &SpawnerData::elementPosition);
    return found == spawnerData.end() ? nullptr : &*found;
}

int LevelData::GetReservedSeats(int busIndex) const {
    const auto found = std::ranges::find(reservedBusData, busIndex, &ReservedBusData::busIndex);
    // The enum's values are the counts themselves: `Two` converts to 2.
    return found == reservedBusData.end() ? 0 : static_cast<int>(found->reserveCount);
}

int LevelData::GetBlocksAmount() const {
    // Passengers waiting in spawners are not included, unlike in the seat count of `CheckLevel`.
    return static_cast<int>(std::ranges::count_if(elementsData, IsBlock, &ElementData::elementType));
}

int LevelData::GetSpawnersAmount() const {
    return static_cast<int>(
        std::ranges::count(elementsData, LevelElement::Type::Spawner, &ElementData::elementType));
}

int LevelData::GetCratesAmount() const {
    return static_cast<int>(std::ranges::count_if(elementsData, [](const ElementData& element) {
        return IsBlock(element.elementType) && element.specialEffectType == SpecialEffectType::Hidden;
    }));
}

} // namespace Corvane::Stavoro
