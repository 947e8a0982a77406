#pragma once

// Small levels of a test's own, written as rows of cells, and a way to put one on the real board.

#include "gameplay/levels/level_data.h"
#include "tests/player/player.h"

namespace Testing {

using namespace Corvane::Stavoro;

/// Rows are cells apart by spaces, as "R Gi .". A passenger of each named cell's colour, row 0 first. "R"
/// red, "G" green, "B" blue, "Y" yellow, "P" pink, "O" orange, "#" a wall, "S" a spawner (its data is the
/// caller's), "." nothing; a trailing letter gives the effect: "h" hidden, "r" reserved, "1" and "2" ropes,
/// "i" ice, "b" bomb, "c" a cloak that starts closed, "o" one that starts open and "H" hands held in group 1.
LevelData Level(std::vector<std::string> rows, std::vector<LevelElement::Type> buses = {});

/// A board of 10 x 10 with 99 passengers in ten colours and an empty corner: the largest board a level
/// has, for measuring a frame.
LevelData FullBoard();

/// Makes it the only level of the database and starts it, as a level from the menu starts. Past the first
/// index the level is drawn, being the only one, and the first level's guidance stays away.
void PlayFixtureLevel(LevelData level, int displayIndex = 0);

} // namespace Testing
