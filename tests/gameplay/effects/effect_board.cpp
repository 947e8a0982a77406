/*
 * Loads the given level once the player exists, then lets it settle.
 */
#include "tests/gameplay/effects/effect_board.h"

namespace Testing {

EffectBoard::EffectBoard(LevelData level, PlayerSetup setup, Seconds settle) : Player(std::move(setup)) {
    PlayFixtureLevel(std::move(level));
    Wait(settle);
}

} // namespace Testing
