#pragma once

// Small levels that several play tests and the gallery share.

#include "tests/player/fixture_level.h"

namespace Testing {

/// One row of three red passengers and a red bus: three taps win it, for 20 coins.
inline LevelData OneBus() {
    return Level({"R R R"}, {}, {.coins = 20});
}

/// A dock of three that the first three taps fill with colours the blue bus does not want: a loss.
inline LevelData NoMatch() {
    using namespace RowLetters;
    return Level({"R G Y B", "R G Y B", "R G Y B"}, {B, R, G, Y}, {.slots = 3});
}

} // namespace Testing
