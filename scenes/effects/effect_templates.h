#pragma once

// The templates of the special effects, the spawner and the wall: what an editor would have set on
// each, from their models and sounds to their timings.

#include "gameplay/levels/level_element.h"
#include "scenes/kit/palette.h"

#include <vector>

namespace Scenes {

/// One for each special effect, in the order of their types.
std::vector<Prefab> SpecialEffectTemplates();

/// The spawner and the wall, as the level database lists its element kinds.
std::vector<LevelElement> SpawnerAndWallElements();

} // namespace Scenes
