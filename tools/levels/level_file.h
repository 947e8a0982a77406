#pragma once

#include "tools/levels/level.h"
#include "tools/levels/solution.h"

#include <span>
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

/// Every name of a kind that the files use, in the order of the tool's values: the game's own names for
/// its passengers' colours, effects, spawner directions and reserved seat counts.
std::span<const std::string_view> ColourNames();
std::span<const std::string_view> EffectNames();
std::span<const std::string_view> DirectionNames();
std::span<const std::string_view> SeatCountNames();

} // namespace LevelAuthoring
