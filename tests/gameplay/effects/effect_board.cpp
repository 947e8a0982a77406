#include "tests/gameplay/effects/effect_board.h"

namespace Testing {

EffectBoard::EffectBoard(LevelData level, PlayerSetup setup) : Player(std::move(setup)) {
    PlayFixtureLevel(std::move(level));
    Wait(0.5s);
}

void EffectBoard::TapCell(int x, int y) {
    TapCellOf(*this, {x, y});
}

} // namespace Testing
