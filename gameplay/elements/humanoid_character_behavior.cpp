#include "gameplay/elements/humanoid_character_behavior.h"

#include "framework/audio/audio_controller.h"
#include "framework/effects/particles_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/board/map_utils.h"
#include "gameplay/elements/shader_helper.h"
#include "gameplay/elements/tween_case_rotate_towards.h"
#include "platform/core/random.h"

#include <cmath>

namespace Corvane::Stavoro {
namespace {

const int PARTICLE_POOF = NameHash("Poof");

/// Where the smoke of a passenger taking its seat rises.
constexpr float POOF_HEIGHT = 1;
constexpr float MIN_DIRECTION_SQR = 1e-10f;

} // namespace

void HumanoidCharacterBehavior::Initialise(const LevelElement& element, ElementPosition position) {
    BaseCharacterBehavior::Initialise(element, position);
    isMovementActive = false;
    isClicked = false;
    isSubmitted = false;
    if (ParticleSystem* trail = trailParticleSystem) trail->Stop(ParticleStopBehavior::StopEmittingAndClear);
    if (Animator* animator = graphicsAnimator) animator->SetBool(ANIMATOR_MOVEMENT_BOOL, false);
    propertyBlock = {};
    SetOutlineWidth(outlineDisableWidth);
    // Blocked until the board's update finds it a route, so that who cannot leave looks it from the
    // first frame and not only once it has been reachable.
    PlayWaiting();
}

void HumanoidCharacterBehavior::PlayRestingPose() {
    Animator* animator = graphicsAnimator;
    if (!animator) return;
    // No random phase, so that letting go leaves the game's random sequence as it was.
    animator->Play(isHighlighted ? ANIMATOR_IDLE_ANIMATION : ANIMATOR_WAITING_ANIMATION);
}

void HumanoidCharacterBehavior::PlayWaiting() {
    // Started from its cell rather than by chance, so that the game's random sequence stays as it was.
    const float phase = std::fmod(0.37f * float(elementPosition.x) + 0.61f * float(elementPosition.y), 1.0f);
    if (Animator* animator = graphicsAnimator; animator && animator->CurrentTag() != HOLDING_HAND_TAG)
        animator->Play(ANIMATOR_WAITING_ANIMATION, 0, std::abs(phase));
}

void HumanoidCharacterBehavior::Unload() {
    BaseCharacterBehavior::Unload();
    KillActive(rotateTweenCase);
    if (ParticleSystem* trail = trailParticleSystem) trail->Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void HumanoidCharacterBehavior::Highlight(bool firstSpawn, bool skipSpecialEffectUpdate) {
    BaseCharacterBehavior::Highlight(firstSpawn, skipSpecialEffectUpdate);
    if (Animator* animator = graphicsAnimator; animator && animator->CurrentTag() != HOLDING_HAND_TAG)
        animator->Play(ANIMATOR_IDLE_ANIMATION, 0, Random().Value());
    SetOutlineWidth(outlineActiveWidth);
}

void HumanoidCharacterBehavior::Unhighlight() {
    BaseCharacterBehavior::Unhighlight();
    if (isSubmitted) return;
    SetOutlineWidth(outlineDisableWidth);
    PlayWaiting();
}

void HumanoidCharacterBehavior::OnElementClicked(bool isClickAllowed) {
    if (!isClickAllowed) return;
    // The tap has clicked already; the passenger's own click on top makes an allowed tap the louder one.
    LevelController::OnElementClicked(this, elementPosition);
    AudioController::PlaySound(AudioController::AudioClips().clickSound);

    const ElementPosition from = elementPosition;
    std::vector<Vector3> route =
        MapUtils::CalculatePath(from.x, from.y, LevelController::LevelMap(), LevelController::Geometry())
            .value_or(std::vector<Vector3>{});
    // The tap rule lets only a passenger with a route go, so an empty one means the grid and the
    // highlights disagree; it then steps straight off the board in front of its column.
    if (route.empty()) route.push_back(LevelController::Geometry().GetExitPoint(from.x));

    if (ParticleSystem* trail = trailParticleSystem) trail->Play();

    const auto walk = [this, route] {
        MoveTo(route, false, [this] { LevelController::OnElementSubmittedToSlot(this, false); });
    };
    Vector3 direction = route.front() - GetTransform().Position();
    direction.y = 0;
    if (glm::dot(direction, direction) < MIN_DIRECTION_SQR) {
        walk();
    } else {
        KillActive(rotateTweenCase);
        rotateTweenCase = std::make_shared<TweenCaseRotateTowards>(GetTransform(), LookRotation(direction),
                                                                   ROTATION_SPEED, ROTATION_MINIMUM_DISTANCE)
                              ->Start(TweenTiming::ENDLESS)
                              ->OnComplete(this, walk);
    }

    LevelController::SubmitElement(this, from);
}

void HumanoidCharacterBehavior::OnElementSubmittedToBus() {
    if (auto poof = ParticlesController::PlayParticle(PARTICLE_POOF))
        poof->SetPosition(GetTransform().Position() + Vector3(0, POOF_HEIGHT, 0));
    if (Animator* animator = graphicsAnimator)
        animator->Play(ANIMATOR_SITTING_ANIMATION, 0, Random().Value());
}

void HumanoidCharacterBehavior::MoveTo(std::vector<Vector3> points, bool isSlots,
                                       SimpleCallback onCompleted) {
    if (Animator* animator = graphicsAnimator) {
        animator->SetBool(ANIMATOR_SLOTS_BOOL, isSlots);
        animator->SetBool(ANIMATOR_MOVEMENT_BOOL, true);
        if (isSlots) animator->Play(ANIMATOR_MOVEMENT_SLOT_ANIMATION, 0, Random().Value());
    }
    StartMovement(std::move(points), movementSpeed, !isSlots, [this, onCompleted = std::move(onCompleted)] {
        if (Animator* animator = graphicsAnimator) animator->SetBool(ANIMATOR_MOVEMENT_BOOL, false);
        if (ParticleSystem* trail = trailParticleSystem) trail->Stop();
        if (onCompleted) onCompleted();
        // A walk back onto the board (an undo, a revive, a full dock) ends in the pose of the cell it
        // reached: its highlight was settled while it walked, and the walk's own end would make it idle.
        Animator* animator = graphicsAnimator;
        if (!isSubmitted && !isMovementActive && animator && animator->CurrentTag() != HOLDING_HAND_TAG)
            PlayRestingPose();
    });
}

void HumanoidCharacterBehavior::SetOutlineWidth(float width) {
    ShaderHelper::SetOutlineWidth(characterRenderer.Get(), propertyBlock, width);
}

} // namespace Corvane::Stavoro
