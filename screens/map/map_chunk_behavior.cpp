/*
 * Sizes and places one chunk and numbers its stops. The map must be set and measured first, since
 * its width gives the scale and heights are divided by its visible height. `Init` comes before
 * `SetPosition`, which needs the scaled height. The chunk's transform stands at its centre, so
 * half the height is added where a bottom edge is meant.
 */
#include "screens/map/map_chunk_behavior.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "platform/scene/game_object.h"
#include "screens/map/map_behavior.h"

namespace Pellio {

float MapChunkBehavior::Height() const {
    return background ? background->Size().y * GetTransform().LocalScale().y : 0;
}

float MapChunkBehavior::AdjustedHeight() const {
    return Height() / map->MapVisibleRectHeight();
}

// Only the distance to the chunk's centre counts, so this works before the chunk is placed. A stop
// 2 above the centre of a chunk 12 high, in a view 10 high, gives (2 + 6) / 10 = 0.8.
float MapChunkBehavior::LevelHeight(const MapLevelBehavior& level) const {
    const float aboveCentre = level.GetTransform().Position().y - GetTransform().Position().y;
    return (aboveCentre + Height() / 2) / map->MapVisibleRectHeight();
}

float MapChunkBehavior::FirstDisabledLevelLocalPostion() const {
    const MapLevelBehavior* level = FirstDisabledLevel();
    return level ? LevelHeight(*level) : 0;
}

void MapChunkBehavior::CalculateNarrowScreenScale() {
    if (!background || !map || background->Size().x <= 0) return;
    GetTransform().SetLocalScale(map->MapVisibleRectWidth() / background->Size().x);
}

void MapChunkBehavior::Init(int id, int startLevel) {
    chunkId = id;
    startLevelCount = startLevel;
    currentLevelPosition = -1;
    // The scale comes first, as the stop heights measured below depend on it.
    CalculateNarrowScreenScale();

    firstDisabledLevel = nullptr;
    const bool finiteList = !GameController::Data().InfiniteLevels();
    const int levelsInList =
        LevelController::Instance() ? LevelController::Instance()->database.AmountOfLevels() : 0;
    const int lastAccessed = MapSessionData::LastAccessedLevel();
    for (int i = 0; i < LevelsCount(); ++i) {
        MapLevelBehavior* level = levels[static_cast<size_t>(i)].Get();
        if (!level) continue;
        const int index = startLevelCount + i;
        // With a start level of 10 and a list of 15, the sixth stop is the first one hidden.
        if (finiteList && index >= levelsInList) {
            level->Object().SetActive(false);
            if (!firstDisabledLevel) firstDisabledLevel = *level;
            continue;
        }
        level->Object().SetActive(true);
        level->Init(index);
        if (index == lastAccessed) currentLevelPosition = LevelHeight(*level);
    }
    if (bottom) bottom->SetActive(startLevelCount == 0);
}

void MapChunkBehavior::SetPosition(float newPosition) {
    position = newPosition;
    const float screenHeight = map->MapVisibleRectHeight();
    const Vector3 view = map->ViewCenter();
    // For a view centred on 0 and 10 high, position 0.2 and a chunk 12 high, the centre is -5 + 2
    // + 6 = 3.
    const float centreY = view.y - screenHeight / 2 + newPosition * screenHeight + Height() / 2;
    GetTransform().SetPosition({view.x, centreY, view.z});
}

} // namespace Pellio
