#pragma once

#include "scenes/kit/palette.h"
#include "screens/map/map_behavior.h"

namespace Scenes {

/// The chunk templates of the level map, in the order they repeat.
std::vector<Prefab> MapChunks();

/// The level map with its pointer input, on an object of its own.
MapBehavior& LevelMap();

} // namespace Scenes
