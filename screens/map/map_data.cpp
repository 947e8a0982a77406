/*
 * Keeps one optional level number behind static methods. While it is empty, each read asks for the
 * furthest level reached anew, so the answer follows progress.
 */
#include "screens/map/map_data.h"

#include "gameplay/board/level_controller.h"
#include "platform/core/launch.h"

namespace Pellio {

std::optional<int>& MapSessionData::LastAccessed() {
    return Launch::State<std::optional<int>>();
}

int MapSessionData::LastAccessedLevel() {
    return LastAccessed().value_or(LevelController::MaxReachedLevelIndex());
}

void MapSessionData::SetLastAccessedLevel(int level) {
    LastAccessed() = level;
}

void MapSessionData::ResetLastAccessedLevel() {
    LastAccessed().reset();
}

} // namespace Pellio
