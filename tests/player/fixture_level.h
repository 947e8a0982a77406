#pragma once

// Small levels of a test's own, written as rows of cells, and a way to put one on the real board.

#include "gameplay/levels/level_data.h"
#include "tests/player/player.h"

namespace Testing {

using namespace Corvane::Stavoro;

/// The passengers' colours by the letters that rows name them with, for the buses, spawners and reserved
/// seats that a caller gives a level.
namespace RowLetters {
inline constexpr LevelElement::Type R = LevelElement::Type::Block_Red;
inline constexpr LevelElement::Type G = LevelElement::Type::Block_Green;
inline constexpr LevelElement::Type B = LevelElement::Type::Block_Blue;
inline constexpr LevelElement::Type Y = LevelElement::Type::Block_Yellow;
inline constexpr LevelElement::Type P = LevelElement::Type::Block_Pink;
inline constexpr LevelElement::Type O = LevelElement::Type::Block_Orange;
} // namespace RowLetters

/// What a small level says beyond its cells and buses.
struct LevelSettings {
    int slots = LevelData{}.slotsCount;  ///< The dock's.
    int coins = LevelData{}.coinsReward; ///< For a win.
};

/// Rows are cells apart by spaces, as "R Gi .". A passenger of each named cell's colour, row 0 first. "R"
/// red, "G" green, "B" blue, "Y" yellow, "P" pink, "O" orange, "#" a wall, "S" a spawner, "." nothing; a
/// trailing letter gives the effect: "h" hidden, "r" reserved, "1" and "2" ropes, "i" ice, "b" bomb ("b5"
/// counts down from 5, "b" from the default), "c" a cloak that starts closed, "o" one that starts open and
/// "H" hands held in group 1. Elements are placed, and hear of the board, row by row from the left.
///
/// Without buses, each colour gets as many as its passengers fill, in the order the colours first appear.
/// The settings of spawners and the seats that buses keep are the caller's to add to the level.
LevelData Level(std::vector<std::string> rows, std::vector<LevelElement::Type> buses = {},
                LevelSettings settings = {});

/// A board of 10 x 10 with 99 passengers in ten colours and an empty corner: the largest board a level
/// has, for measuring a frame.
LevelData FullBoard();

/// Makes it the only level of the database and starts it, as a level from the menu starts. Past the first
/// index the level is drawn, being the only one, and the first level's guidance stays away.
void PlayFixtureLevel(LevelData level, int displayIndex = 0);

} // namespace Testing
