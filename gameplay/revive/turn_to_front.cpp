#include "gameplay/revive/turn_to_front.h"

#include "framework/tween/transform_tween_cases.h"
#include "gameplay/elements/base_character_behavior.h"

#include <cmath>

namespace Corvane::Stavoro {

TweenHandle TurnToFront(BaseCharacterBehavior& character) {
    const Quaternion from = glm::normalize(character.GetTransform().Rotation());
    const float degrees = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(from.w))));
    return DORotate(&character, Quaternion{}, TweenTiming(degrees / TURN_TO_FRONT_SPEED));
}

} // namespace Corvane::Stavoro
