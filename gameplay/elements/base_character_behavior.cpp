/*
 * Turns a tap into a submission or a blocked shake, and walks the passenger along a list of
 * points, one step a frame. The walking routine shares path, pathIndex and isMovementActive with
 * the methods that start, stop or redirect it, so a walk can change while it runs. isClicked shuts
 * out further taps after an allowed one, until the passenger is initialised, unloaded or placed on
 * the map again.
 */
#include "gameplay/elements/base_character_behavior.h"

#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/tween/transform_tween_cases.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/effects/element_special_effect.h"
#include "platform/core/clock.h"

namespace Corvane::Stavoro {
namespace {

/// Below this a direction on the ground has no meaning.
constexpr float MIN_DIRECTION_SQR = 1e-10f;
constexpr float NORMALISE_LENGTH = 1e-5f;

/// A walker this close to its point, before its step, heads for the next one.
constexpr float ARRIVAL_DISTANCE = 0.05f;

} // namespace

Quaternion PassengerRestRotation() {
    return Euler(0, PASSENGER_REST_YAW, 0);
}

void BaseCharacterBehavior::WhenCreated() {
    if (MeshRenderer* renderer = characterRenderer) defaultMaterial = renderer->material;
}

void BaseCharacterBehavior::Initialise(const LevelElement& element, ElementPosition position) {
    LevelElementBehavior::Initialise(element, position);
    GetTransform().SetRotation(PassengerRestRotation());
    isClicked = false;
}

void BaseCharacterBehavior::Unload() {
    KillActive(shakeTweenCase);
    KillActive(spawnTweenCase);
    StopMovement();
    isClicked = false;
}

void BaseCharacterBehavior::OnObjectClicked() {
    if (isClicked) return;

    // Worked out once, before the controller is told, so the derived class and the effect hear the
    // same answer even if the controller changes the highlight meanwhile.
    const bool allowed = LevelController::SubmitIsAllowed() && isHighlighted && !isMovementActive &&
                         EffectLetsMove(SpecialEffect());
    if (allowed) {
        // Set before the controller is called, so a tap that comes back during that call is
        // ignored.
        isClicked = true;
        LevelController::OnElementClicked(this, elementPosition);
        AudioController::PlaySound(AudioController::AudioClips().clickSound);
    } else {
        AudioController::PlaySound(AudioController::AudioClips().clickBlockedSound);
        // Repeated blocked taps restart the shake instead of running several at once.
        KillActive(shakeTweenCase);
        shakeTweenCase = DOShake(this, BLOCKED_SHAKE_MAGNITUDE, BLOCKED_SHAKE_DURATION);
    }

    OnElementClicked(allowed);
    // Looked up again rather than kept from the check above, so an effect taken off in between is
    // not called.
    if (ElementSpecialEffect* effect = SpecialEffect()) effect->OnClicked(allowed);
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

void BaseCharacterBehavior::StopMovement() {
    isMovementActive = false;
    movementRoutine.Stop();
}

void BaseCharacterBehavior::ChangeLastPositionInPath(Vector3 position) {
    // The routine reads its target from path each frame, so the change counts even on the last
    // stretch. With an empty path there is nothing to replace.
    if (!path.empty()) path.back() = position;
}

void BaseCharacterBehavior::SetCustomMaterial(std::shared_ptr<Material> material) {
    if (MeshRenderer* renderer = characterRenderer) renderer->material = std::move(material);
}

void BaseCharacterBehavior::ResetMaterial() {
    MeshRenderer* renderer = characterRenderer;
    if (renderer && renderer->material != defaultMaterial) renderer->material = defaultMaterial;
}

RoutineHandle BaseCharacterBehavior::StartMovement(std::vector<Vector3> points, float speed,
                                                   bool faceDirection, SimpleCallback onCompleted) {
    // The old routine stops before path is replaced, so it cannot walk the new points. The flag
    // has to be true before the new routine starts, or its loop would end at once without the
    // callback.
    StopMovement();
    path = std::move(points);
    pathIndex = 0;
    isMovementActive = true;
    movementRoutine = StartRoutine(MovementCoroutine(speed, faceDirection, std::move(onCompleted)));
    return movementRoutine;
}

Routine BaseCharacterBehavior::MovementCoroutine(float speed, bool faceDirection,
                                                 SimpleCallback onCompleted) {
    Transform& transform = GetTransform();
    while (isMovementActive) {
        if (pathIndex >= path.size()) {
            // Cleared before the callback, which may start another walk; clearing it afterwards
            // would stop that one. An empty list of points arrives here on the first pass.
            isMovementActive = false;
            if (onCompleted) onCompleted();
            co_return;
        }
        const Vector3 position = transform.Position();
        const Vector3 target = path[pathIndex];
        if (faceDirection) {
            Vector3 direction = target - position;
            // Height is dropped, so the passenger turns without tilting. A target straight above
            // or below leaves no direction, and the rotation stays as it was.
            direction.y = 0;
            const float lengthSqr = glm::dot(direction, direction);
            if (lengthSqr >= MIN_DIRECTION_SQR) {
                if (lengthSqr > NORMALISE_LENGTH * NORMALISE_LENGTH) direction = Normalized(direction);
                transform.SetRotation(LookRotation(direction));
            }
        }
        transform.SetPosition(MoveTowards(position, target, speed * Time::DeltaTime()));
        // Measured from where the frame began. At speed 3 and 0.1 s a frame, a walker 0.2 away
        // lands on the point, but 0.2 is over 0.05, so the index moves on in the next frame, when
        // the distance is 0.
        if (glm::distance(position, target) <= ARRIVAL_DISTANCE) ++pathIndex;
        co_await WaitForNextFrame();
    }
}

} // namespace Corvane::Stavoro
