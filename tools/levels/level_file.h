#pragma once

#include "tools/levels/level.h"
#include "tools/levels/solution.h"

#include <string>
#include <string_view>

namespace LevelAuthoring {

/// Relative to the repository's root; levels are numbered from 1.
std::string LevelPath(int number);
std::string SolutionPath(int number);
/// How many level files follow one another from the first.
int CountLevels();

/// Throws for malformed text and for what Validate refuses.
Level ParseLevel(const std::string& json);
/// One element to a line, with members at their defaults left out.
std::string FormatLevel(const Level& level);

Solution ParseSolution(const std::string& json);
std::string FormatSolution(const Solution& solution);

/// The names that the files use.
std::string_view NameOf(Effect effect);
std::string_view NameOf(Mode mode);

} // namespace LevelAuthoring
