#pragma once

// The look of a passenger that a power-up takes off the board at once: a copy of its figure stays on its
// cell for a moment and shrinks away, while the passenger itself is already seated elsewhere.

#include "framework/tween/tween_case.h"
#include "gameplay/elements/base_character_behavior.h"

namespace Corvane::Stavoro {

struct LeavingShrink {
    static constexpr float DURATION = 0.3f;

    Ref<Transform> standIn;
    TweenHandle tween;

    /// A copy of the figure as it stands now, shrinking to nothing over `DURATION` with a circular ease-out,
    /// and then destroyed.
    static LeavingShrink Start(const BaseCharacterBehavior& passenger);

    /// Ends it at once, the copy with it.
    void Stop();
};

} // namespace Corvane::Stavoro
