#pragma once

#include "framework/common.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "screens/map/map_level_behavior.h"

#include <vector>

namespace Pellio {

class MapBehavior;

/// One piece of the map: a picture as wide as the map and a column of level stops on it. Positions are
/// shares of the visible height ("map units"), measured up from the bottom edge of the screen.
class MapChunkBehavior final : public Component {
public:
    Ref<SpriteRenderer> background;
    /// The ground under the first chunk, shown only there.
    Ref<GameObject> bottom;
    /// First level first.
    std::vector<Ref<MapLevelBehavior>> levels;

    int ChunkId() const { return chunkId; }
    MapBehavior* Map() const { return map; }
    void SetMap(MapBehavior& newMap) { map = &newMap; }
    int StartLevelCount() const { return startLevelCount; }

    /// Its bottom edge.
    float Position() const { return position; }

    /// How far the last accessed level stands above the chunk's bottom; -1 when it is not on this chunk.
    float CurrentLevelPosition() const { return currentLevelPosition; }

    /// The first stop past the last level of the list; null when all of them are levels.
    MapLevelBehavior* FirstDisabledLevel() const { return firstDisabledLevel.Get(); }
    bool HasDisabledLevels() const { return FirstDisabledLevel() != nullptr; }

    int LevelsCount() const { return static_cast<int>(levels.size()); }

    /// In world units, at the chunk's scale.
    float Height() const;
    float AdjustedHeight() const;

    float FirstDisabledLevelLocalPostion() const;
    float FirstDisabledLevelPostion() const { return Position() + FirstDisabledLevelLocalPostion(); }

    /// Scales the chunk to the map's width, numbers its stops from `startLevel` and hides those past the
    /// list. Its map must be set first.
    void Init(int id, int startLevel);

    /// Puts the chunk's bottom edge at that height of the screen.
    void SetPosition(float newPosition);

    void CalculateNarrowScreenScale();
    /// Wide screens keep the narrow scale, with the grass at the chunk's sides filling the rest.
    void CalculateWideScreenScale() {}

private:
    /// Of the stop's centre above the chunk's bottom, in map units.
    float LevelHeight(const MapLevelBehavior& level) const;

    int chunkId = 0;
    int startLevelCount = 0;
    float position = 0;
    float currentLevelPosition = -1;
    MapBehavior* map = nullptr;
    Ref<MapLevelBehavior> firstDisabledLevel;
};

} // namespace Pellio
