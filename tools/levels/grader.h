#pragma once

#include "tools/levels/solution.h"

namespace LevelAuthoring {

/// Enough games to put a grade within about three points.
inline constexpr int GRADING_GAMES = 1000;

/// How a casual player fares: one who taps a free passenger of the bus's colour when there is one, and
/// otherwise any free passenger. Both figures are percentages of the games played.
struct Grade {
    double wins = 0;
    /// Not lost, but with nobody free to tap: the least pleasant way for a level to end.
    double deadEnds = 0;
};

/// The same level and number of games always give the same grade.
Grade GradeLevel(const Level& level, int games = GRADING_GAMES);

/// One game of the casual player, tap by tap, which the real game must end as this model does.
struct CasualGame {
    Outcome outcome = Outcome::Open;
    Taps taps;
};

/// A game from the first of the player's throws that leaves nothing to timing, since the game and this
/// model may then part ways; none when every throw tried does.
std::optional<CasualGame> RecordCasualGame(const Level& level, std::uint64_t seed);

/// The effects of the level that a player could ignore. Hidden passengers matter when some are still covered
/// at the start. Any other effect matters when it often upsets a game played as if it were not there.
std::vector<Effect> IdleEffects(const Level& level);

} // namespace LevelAuthoring
