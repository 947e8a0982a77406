#pragma once

#include "tools/levels/plan.h"
#include "tools/levels/solution.h"

namespace LevelAuthoring {

struct SolvedLevel {
    Level level;
    Solution solution;
};

/// Colours the plan's figure so that its grade comes as near as it can to the wanted one and every effect
/// matters. The same plan always gives the same level. Throws when the figure cannot be emptied.
SolvedLevel Generate(const Plan& plan);

} // namespace LevelAuthoring
