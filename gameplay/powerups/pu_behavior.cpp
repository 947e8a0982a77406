/*
 * Measures a power-up's running time against the game clock: a delayed call ends it, while
 * progress is worked out from the start time on request.
 */
#include "gameplay/powerups/pu_behavior.h"

#include "platform/core/clock.h"

#include <cmath>
#include <fmt/format.h>

namespace Corvane::Stavoro {

PUTimer::PUTimer(Component& owner, float duration, SimpleCallback onCompleted)
    : duration(duration), startTime(static_cast<float>(Time::GameTime())) {
    delayedCall = owner.CallAfter(duration, [this, onCompleted = std::move(onCompleted)] {
        // Cleared first, so that the callback already sees the timer as ended.
        isActive = false;
        if (onCompleted) onCompleted();
    });
}

float PUTimer::State() const {
    // No duration counts as finished, which also avoids dividing by zero.
    if (duration <= 0) return 1;
    return std::clamp((static_cast<float>(Time::GameTime()) - startTime) / duration, 0.0f, 1.0f);
}

std::string PUTimer::Seconds() const {
    // Rounded to the nearest: 0.6 left of 10 seconds reads "1", 0.4 reads "0".
    return fmt::format("{:.0f}", std::max(0.0f, duration * (1 - State())));
}

void PUTimer::Disable() {
    isActive = false;
    delayedCall.Stop();
}

std::string PUBehavior::GetFloatingMessage() const {
    return settings->floatingMessage;
}

void PUBehavior::SetIsBusy(bool busy) {
    isBusy = busy;
    isDirty = true;
}

} // namespace Corvane::Stavoro
