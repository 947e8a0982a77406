#pragma once

// The passengers that the game shows: animated figures with an outline that is thick while they can be
// tapped. They turn to face their route, walk, shuffle along the dock and sit down in the bus.

#include "framework/utilities/name_hash.h"
#include "gameplay/elements/base_character_behavior.h"
#include "platform/core/name_id.h"
#include "platform/scene/animator.h"
#include "platform/scene/particle_system.h"

namespace Corvane::Stavoro {

class HumanoidCharacterBehavior final : public BaseCharacterBehavior {
public:
    static constexpr NameId ANIMATOR_IDLE_ANIMATION = "Idle";
    /// Stood still with no way out, so that those who can leave stand out by their sway.
    static constexpr NameId ANIMATOR_WAITING_ANIMATION = "Waiting";
    static constexpr NameId ANIMATOR_SITTING_ANIMATION = "Sitting";
    static constexpr NameId ANIMATOR_MOVEMENT_SLOT_ANIMATION = "MovementSlot";
    static constexpr NameId ANIMATOR_MOVEMENT_BOOL = "IsMoving";
    static constexpr NameId ANIMATOR_SLOTS_BOOL = "Slots";

    /// The tag of the hand-holding poses, which a highlight does not interrupt.
    static constexpr NameId HOLDING_HAND_TAG = "HoldingHandSpecialEffect";

    /// Turning to face the route.
    static constexpr float ROTATION_SPEED = 1200;
    static constexpr float ROTATION_MINIMUM_DISTANCE = 0.1f;

    Ref<Animator> graphicsAnimator;
    Ref<ParticleSystem> trailParticleSystem;
    float movementSpeed = 10;
    float outlineActiveWidth = 3.5f;
    float outlineDisableWidth = 1.5f;

    Animator* GetAnimator() const { return graphicsAnimator.Get(); }

    void Initialise(const LevelElement& element, ElementPosition position) override;
    void Unload() override;
    void Highlight(bool firstSpawn, bool skipSpecialEffectUpdate) override;
    void Unhighlight() override;
    void OnElementClicked(bool isClickAllowed) override;
    void OnElementSubmittedToBus() override;
    void MoveTo(std::vector<Vector3> path, bool isSlots, SimpleCallback onCompleted) override;

    /// The pose of one at rest on the board: idle when it can leave, waiting when it cannot. For a
    /// passenger that has let go of its partners' hands.
    void PlayRestingPose();

private:
    /// The blocked pose, unless the passenger holds hands.
    void PlayWaiting();
    void SetOutlineWidth(float width);

    TweenHandle rotateTweenCase;
    MaterialPropertyBlock propertyBlock;
};

} // namespace Corvane::Stavoro
