#pragma once

// The three power-ups of a level. Each is made once, when the game scene starts, and works on whatever
// level is loaded when it is used.

#include "framework/tween/tween_case.h"
#include "gameplay/powerups/leaving_shrink.h"
#include "gameplay/powerups/pu_behavior.h"

namespace Corvane::Stavoro {

class BaseCharacterBehavior;

/// Sends the passenger that last arrived in the dock back to its cell. Refused once it has boarded or
/// matched, or when its cell has been filled since.
class PUUndoBehavior final : public PUBehavior {
public:
    void Init() override {}
    bool Activate() override;
    void ResetBehavior() override;

private:
    Ref<BaseCharacterBehavior> activeElement;
    TweenHandle rotateTweenCase;
};

/// Seats at once the passengers that fill the boarding bus, or that make three alike in the dock: from
/// anywhere on the board, whatever holds them there, and then from the spawners' queues. It keeps to the
/// free seats and to the seat rule. Refused, and not consumed, when it would bring nobody.
class PUHintBehavior final : public PUBehavior {
public:
    static constexpr float BUSY_DURATION = 1;

    void Init() override {}
    bool Activate() override;
    void ResetBehavior() override;

private:
    TweenHandle disableTweenCase;
    /// The figures of those taken off the board, shrinking where they stood.
    std::vector<LeavingShrink> scaleTweenCases;
};

/// Deals the cells of the plain passengers out again among them. It counts as a move.
class PUShuffleBehavior final : public PUBehavior {
public:
    static constexpr float BUSY_DURATION = 1;
    static constexpr float MIN_SPAWN_DELAY = 0.05f;
    static constexpr float MAX_SPAWN_DELAY = 0.4f;

    void Init() override {}
    bool Activate() override;
    void ResetBehavior() override;

private:
    TweenHandle delayTweenCase;
};

} // namespace Corvane::Stavoro
