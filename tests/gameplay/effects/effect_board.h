#pragma once

// A small level of the test's own, on the real board, tapped through the screen.

#include "gameplay/board/level_controller.h"
#include "tests/player/fixture_level.h"

namespace Testing {

using namespace Corvane::Stavoro;

class EffectBoard : public Player {
public:
    /// Starts the level and lets it run for `settle`.
    explicit EffectBoard(LevelData level, PlayerSetup setup = {}, Seconds settle = 0.5s);

    /// Taps where the passenger on the cell stands, and lets the frame run.
    void TapCell(int x, int y);

    /// Lets time pass until everything has come to rest.
    void Settle(Seconds duration = 1.5s) { Wait(duration); }

    LevelElementBehavior* At(int x, int y) const { return LevelController::GetLevelElement({x, y}); }

    template <class Effect>
    Effect* EffectAt(int x, int y) const {
        const LevelElementBehavior* element = At(x, y);
        return element ? dynamic_cast<Effect*>(element->SpecialEffect()) : nullptr;
    }
};

} // namespace Testing
