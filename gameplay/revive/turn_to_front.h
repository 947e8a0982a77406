#pragma once

#include "framework/tween/tween_case.h"

namespace Corvane::Stavoro {

class BaseCharacterBehavior;

/// How fast a passenger put back on its cell turns to face the player again, in degrees a second.
constexpr float TURN_TO_FRONT_SPEED = 900;

/// Close enough to the rest rotation to snap to it.
constexpr float TURN_TO_FRONT_MINIMUM_DISTANCE = 0.15f;

/// Turns the passenger back to its rest rotation at that speed; the tween ends with the passenger.
TweenHandle TurnToFront(BaseCharacterBehavior& character);

} // namespace Corvane::Stavoro
