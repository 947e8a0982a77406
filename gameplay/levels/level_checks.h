#pragma once

#include "gameplay/levels/level_data.h"

#include <string_view>

namespace Corvane::Stavoro {

/// Throws a `DataError` naming `file`, the member and the reason, unless the level keeps the promises that
/// the rest of the game relies on:
/// - every element has a cell of its own on the board, and only passengers carry effects;
/// - spawners and their settings pair up, face a cell of the board and hold only passengers;
/// - each colour has as many passengers as seats, and as many reserved passengers as reserved seats;
/// - every tutorial step points at a passenger;
/// - each hand-holding group stands side by side in one row.
///
/// It does not prove that the level can be won.
void CheckLevel(const LevelData& level, std::string_view file);

/// The same but for the seats: what a board relies on while it is played, whether or not its buses can
/// take everyone. A test's level that shows one rule on a few passengers keeps these and no more.
void CheckBoard(const LevelData& level, std::string_view file);

} // namespace Corvane::Stavoro
