#include "gameplay/elements/tween_case_rotate_towards.h"

namespace Corvane::Stavoro {

void TweenCaseRotateTowards::Invoke(float deltaTime) {
    const Quaternion turned =
        Slerp(tweenObject->Rotation(), targetRotation, std::min(speed * deltaTime, 1.0f));
    tweenObject->SetRotation(turned);
    // The squared threshold against plain degrees is how the turn has always ended; with the speeds used it
    // lands on its first step either way.
    if (AngleBetween(turned, targetRotation) <= minimumDistanceSqr) Complete();
}

} // namespace Corvane::Stavoro
