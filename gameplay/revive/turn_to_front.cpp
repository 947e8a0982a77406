/*
 * Starts an endless tween that turns a passenger at a fixed speed, so its length follows from the
 * angle left and not from a set duration.
 */
#include "gameplay/revive/turn_to_front.h"

#include "gameplay/elements/base_character_behavior.h"
#include "gameplay/elements/tween_case_rotate_towards.h"

namespace Corvane::Stavoro {

TweenHandle TurnToFront(BaseCharacterBehavior& character) {
    return std::make_shared<TweenCaseRotateTowards>(character.GetTransform(), PassengerRestRotation(),
                                                    TURN_TO_FRONT_SPEED, TURN_TO_FRONT_MINIMUM_DISTANCE)
        ->Start(TweenTiming::ENDLESS);
}

} // namespace Corvane::Stavoro
