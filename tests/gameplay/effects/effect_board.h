#pragma once

// A small level of the test's own, on the real board, tapped through the screen.

#include "gameplay/board/level_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"

namespace Testing {

using namespace Corvane::Stavoro;

/// Long enough for a tapped passenger to walk off a small board and for the board to answer the move.
inline constexpr Seconds A_MOVE = 1.5s;

class EffectBoard : public Player {
public:
    /// Starts the level and lets it run for `settle`.
    explicit EffectBoard(LevelData level, PlayerSetup setup = {}, Seconds settle = 0.5s);

    LevelElementBehavior* At(int x, int y) const { return LevelController::GetLevelElement({x, y}); }

    template <class Effect>
    Effect* EffectAt(int x, int y) const {
        const LevelElementBehavior* element = At(x, y);
        return element ? dynamic_cast<Effect*>(element->SpecialEffect()) : nullptr;
    }
};

} // namespace Testing
