/*
 * Runs a passenger whose only sign of being tappable is its size. An allowed tap goes from
 * OnElementClicked through the route search into MoveTo, whose end callback reports the arrival,
 * while the submission itself is made without waiting for the walk. Scale and direct movement have
 * a tween handle each, and the running tween on a handle is killed before another takes it.
 */
#include "gameplay/elements/generic_character_behavior.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/transform_tween_cases.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/board/map_utils.h"

namespace Corvane {

using Stavoro::LevelController;

void GenericCharacterBehavior::Initialise(const Stavoro::LevelElement& element,
                                          Stavoro::ElementPosition position) {
    BaseCharacterBehavior::Initialise(element, position);
    isMovementActive = false;
    isSubmitted = false;
    // The small size is set at once, so a later Highlight has something to grow from.
    if (highlightAnimation) GetTransform().SetLocalScale(disableScale);
}

void GenericCharacterBehavior::Unload() {
    BaseCharacterBehavior::Unload();
    KillActive(scaleTweenCase);
    KillActive(moveTweenCase);
}

void GenericCharacterBehavior::Highlight(bool firstSpawn, bool skipSpecialEffectUpdate) {
    BaseCharacterBehavior::Highlight(firstSpawn, skipSpecialEffectUpdate);
    if (!highlightAnimation) return;
    KillActive(scaleTweenCase);
    if (firstSpawn)
        GetTransform().SetLocalScale(activeScale);
    else
        scaleTweenCase = DOScale(this, activeScale, highlightActiveTime)->SetEasing(highlightActiveEasing);
}

void GenericCharacterBehavior::Unhighlight() {
    BaseCharacterBehavior::Unhighlight();
    // Once submitted it keeps its size, so losing the highlight on its way out does not shrink it.
    if (!highlightAnimation || isSubmitted) return;
    KillActive(scaleTweenCase);
    scaleTweenCase = DOScale(this, disableScale, highlightDisableTime)->SetEasing(highlightDisableEasing);
}

void GenericCharacterBehavior::OnElementClicked(bool isClickAllowed) {
    if (!isClickAllowed) return;
    LevelController::OnElementClicked(this, elementPosition);
    AudioController::PlaySound(AudioController::AudioClips().clickSound);

    const Stavoro::ElementPosition from = elementPosition;
    std::vector<Vector3> route = Stavoro::MapUtils::CalculatePath(from.x, from.y, LevelController::LevelMap(),
                                                                  LevelController::Geometry())
                                     .value_or(std::vector<Vector3>{});
    // For an empty route MoveTo runs its callback at once, which would report the arrival before
    // SubmitElement below, so the list gets at least one point.
    if (route.empty()) route.push_back(LevelController::Geometry().GetExitPoint(from.x));
    MoveTo(std::move(route), false, [this] { LevelController::OnElementSubmittedToSlot(this, false); });
    LevelController::SubmitElement(this, from);
}

void GenericCharacterBehavior::MoveTo(std::vector<Vector3> points, bool isSlots, SimpleCallback onCompleted) {
    if (points.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    if (!IsDirectMoveType()) {
        StartMovement(std::move(points), moveSpeed, !isSlots, std::move(onCompleted));
        return;
    }
    KillActive(moveTweenCase);
    // Only the last point counts here, so a route of six points takes the same moveDuration as a
    // route of one.
    moveTweenCase = DOMove(this, points.back(), isSlots ? moveSlotDuration : moveDuration)
                        ->SetEasing(isSlots ? moveSlotEasing : moveEasing)
                        ->OnComplete(this, std::move(onCompleted));
}

} // namespace Corvane
