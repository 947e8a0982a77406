#pragma once

#include "tools/levels/level.h"
#include "tools/levels/sketch.h"

namespace LevelAuthoring {

/// Every board from above, exit at the top, ten to a row and numbered from 1.
Sketch DrawContactSheet(const std::vector<Level>& levels);

/// Each level's grade, and a running mean that shows the trend through the waves.
Sketch DrawDifficultyCurve(const std::vector<Level>& levels);

} // namespace LevelAuthoring
