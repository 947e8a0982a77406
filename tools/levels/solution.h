#pragma once

#include "tools/levels/game.h"

#include <map>

namespace LevelAuthoring {

using Taps = std::vector<Cell>;
/// A winning sequence of taps for each way of play.
using Solution = std::map<Mode, Taps>;

/// Every tap is taken, the last one wins, and nothing on the way is left to timing or to a guess.
bool Proves(const Level& level, Mode mode, const Taps& taps);
bool Proves(const Level& level, const Solution& solution);

/// Searches for taps that Proves accepts. The search is not exhaustive on large boards, so an empty answer
/// means that the level is impossible or very nearly so.
std::optional<Taps> Solve(const Level& level, Mode mode);
/// Only the narrowest of those searches: it settles most levels and is cheap enough for every draft.
std::optional<Taps> SolveQuickly(const Level& level, Mode mode);

} // namespace LevelAuthoring
