#pragma once

#include "tools/levels/level.h"

namespace LevelAuthoring {

/// What an author asks of one level. The notation is described at the top of plans.txt.
struct Plan {
    int number = 0;
    /// The level with everything in place but its colours, hats, bomb counts and buses.
    Level figure;
    int colours = 3;
    int hats = 0;
    /// The wanted share of casual wins, in percent.
    int grade = 100;
    int seed = 0;
    /// The pointer leads the player through every tap.
    bool guided = false;
};

/// Throws std::runtime_error, naming the line or the level, for a plan that cannot be read.
std::vector<Plan> ParsePlans(const std::string& text);

/// Places what the rows of symbols show, exit row first, with `queueLength` passengers in each spawner.
void DrawFigure(Level& level, const std::vector<std::string>& rows, int queueLength);

} // namespace LevelAuthoring
