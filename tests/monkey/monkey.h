#pragma once

// A monkey that plays the whole shipped game through the screen, at random but from a seed: presses,
// drags, bursts of taps, pauses, resizes, uneven frames, clock jumps, failing services and relaunches.
// After every step it checks what must hold whatever the player does:
// - nothing is logged as an error;
// - each passenger is in exactly one place;
// - the coins are what the changes reported by the ledger add up to, and no balance, power-up count or
//   life count leaves its range; a quit and a launch bring back exactly what was there, but for the reward
//   of a mission that the menu completes as it shows;
// - from time to time, that the main menu can be reached with a bounded number of taps.
// And at every frame, from inside the game's own frame:
// - a level whose board, spawners and dock are empty is won within seconds;
// - a level started from the menu or the map, or replayed from the level-failed page, costs a life unless
//   lives are infinite (Next after a win carries the won level's life on, and a revive goes on with it);
// - no power-up offer or presentation of a level that has ended covers its result page.
// It presses the power-ups often, granting some now and then when there are none left.

#include <cstdint>
#include <string>

namespace Testing {

struct MonkeyOptions {
    uint64_t seed = 1;
    int64_t frames = 20'000;
    /// Prints a line of progress every so many frames; 0 for none.
    int64_t reportEvery = 0;
    /// Prints the log and every tap of each way back to the menu.
    bool trace = false;
};

struct MonkeyResult {
    int64_t frames = 0;
    int64_t steps = 0;
    int launches = 1;
    int routesHome = 0;
    /// Empty when every check held; else what broke, with the steps that led there.
    std::string fault;
};

MonkeyResult RunMonkey(const MonkeyOptions& options);

} // namespace Testing
