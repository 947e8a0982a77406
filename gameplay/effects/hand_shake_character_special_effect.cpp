/*
 * Looks a short while after a board update for the columns of this row that one group covers, and
 * poses the passenger by the entries beside its own. A tap uses the same list: OnClicked walks
 * outward from this member and taps its partners in turn. A member that finds nobody on either
 * side drops its own effect. The list is as fresh as the last search, and isDeactivated makes
 * later searches and taps return early.
 */
#include "gameplay/effects/hand_shake_character_special_effect.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/elements/humanoid_character_behavior.h"
#include "platform/core/log.h"

#include <algorithm>

namespace Corvane::Stavoro {
namespace {

HandShakeCharacterSpecialEffect* HandShakeAt(ElementPosition cell) {
    const auto* passenger = dynamic_cast<HumanoidCharacterBehavior*>(LevelController::GetLevelElement(cell));
    return passenger ? dynamic_cast<HandShakeCharacterSpecialEffect*>(passenger->SpecialEffect()) : nullptr;
}

} // namespace

void HandShakeCharacterSpecialEffect::OnCreated() {
    LevelElementBehavior* element = linkedElement;
    if (!element) return;
    uniqueHandShakeGroupNumber = element->handShakeUniqueGroupNumber;
    currentBehavior = element->GetComponent<HumanoidCharacterBehavior>();
    isActive = true;
}

void HandShakeCharacterSpecialEffect::OnMapUpdated(bool /*skipSpecialEffectUpdates*/) {
    // On this object, so a search still pending ends with the level.
    CallAfter(FIND_NEIGHBORS_DELAY, [this] { FindNeighbors(); });
}

// An empty cell, a passenger with another kind of effect and a hand-holder with a different group
// number all count as outside the group.
bool HandShakeCharacterSpecialEffect::IsOfGroup(ElementPosition cell) const {
    const HandShakeCharacterSpecialEffect* other = HandShakeAt(cell);
    return other && other->uniqueHandShakeGroupNumber == uniqueHandShakeGroupNumber;
}

void HandShakeCharacterSpecialEffect::FindNeighbors() {
    // Cleared before the early return, so an effect that has been deactivated keeps no old
    // partners.
    handShakes.clear();
    const LevelData* level = LevelController::LoadedStageData();
    if (!level || isDeactivated) return;
    const int row = LinkedPosition().y;
    const int width = level->width;
    // The two scans close in from the ends of the row, so members need not be adjacent. With width
    // 6 and members in columns 1, 2 and 4, leftmost stops at 1 and rightmost at 4. With no member
    // in the row they end at 6 and -1, and the loop that fills the list adds nothing.
    int leftmost = 0;
    while (leftmost < width && !IsOfGroup({leftmost, row})) ++leftmost;
    int rightmost = width - 1;
    while (rightmost >= 0 && !IsOfGroup({rightmost, row})) --rightmost;
    // Columns get entries, not members, so neighbours in the list are neighbours on the board. In
    // the example above the list has four entries, and an empty column 3 gives a null one at index
    // 2.
    for (int x = leftmost; x <= rightmost; ++x) handShakes.emplace_back(HandShakeAt({x, row}));
    DoAnimationBasedOnNeighbour();
}

void HandShakeCharacterSpecialEffect::DoAnimationBasedOnNeighbour() {
    const auto own =
        std::ranges::find_if(handShakes, [this](const auto& entry) { return entry.Get() == this; });
    const auto place = own - handShakes.begin();
    // The bounds are tested before the index is used. At index 0 of a three-entry list place > 0
    // fails, so there is no left partner, and entry 1 alone decides the right. A member missing
    // from the list has neither.
    const bool hasLeft = own != handShakes.end() && place > 0 && handShakes[size_t(place - 1)];
    const bool hasRight =
        own != handShakes.end() && place + 1 < std::ssize(handShakes) && handShakes[size_t(place + 1)];
    HumanoidCharacterBehavior* passenger = currentBehavior;
    Animator* animator = passenger ? passenger->GetAnimator() : nullptr;
    if (!hasLeft && !hasRight) {
        Log::Info("No other guy detected for handshake !!!! Returning to normal animation......");
        // Free of its partners it stands as anyone else does: idle when it can leave, waiting when not.
        if (passenger) passenger->PlayRestingPose();
        DisableEffect();
        return;
    }
    // Tested after the lone case, so that a passenger without an animator still gives up its
    // effect when it has no partner.
    if (!animator) return;
    animator->Play(hasLeft && hasRight ? MIDDLE_ANIMATION : hasLeft ? RIGHT_ANIMATION : LEFT_ANIMATION);
}

void HandShakeCharacterSpecialEffect::OnClicked(bool isClickedAllowed) {
    if (!isClickedAllowed || isDeactivated || !isActive) return;
    // Cleared before any partner is tapped, so a click that comes back to this member during the
    // walk ends at the check above.
    isActive = false;
    const auto own =
        std::ranges::find_if(handShakes, [this](const auto& entry) { return entry.Get() == this; });
    if (own != handShakes.end()) {
        // Copies, since each tap updates the board and may refresh the lists.
        const std::vector<Ref<HandShakeCharacterSpecialEffect>> left(handShakes.begin(), own);
        const std::vector<Ref<HandShakeCharacterSpecialEffect>> right(own + 1, handShakes.end());
        const auto tap = [](HandShakeCharacterSpecialEffect* partner) {
            // A gap in the span unlinks the hands beyond it.
            if (!partner || partner->isDeactivated) return false;
            // The passenger is taken out before DisableEffect, so the tap that follows no longer
            // depends on the effect. The result is true even when that tap is refused, so a
            // blocked partner does not end the walk.
            auto* passenger = dynamic_cast<BaseCharacterBehavior*>(partner->linkedElement.Get());
            partner->DisableEffect();
            if (passenger) passenger->OnObjectClicked();
            return true;
        };
        // Walked backwards to start with the nearest. In a list A, B, C, D with C tapped, left is
        // A, B and right is D, so the order is B, A, D. If B is null, A is not reached, but D is
        // still tapped.
        for (auto partner = left.rbegin(); partner != left.rend() && tap(*partner); ++partner) {
        }
        for (auto partner = right.begin(); partner != right.end() && tap(*partner); ++partner) {
        }
    }
    DisableEffect();
}

void HandShakeCharacterSpecialEffect::OnDisabled() {
    // Set first, so a search that fires later returns without posing the passenger again.
    isDeactivated = true;
    // A passenger that stays on the board lets go of the pose, or it would still look tied.
    if (HumanoidCharacterBehavior* passenger = currentBehavior) {
        Animator* animator = passenger->GetAnimator();
        // The resting pose replaces only a hand-holding one, and a submitted passenger keeps the
        // animation it has.
        if (animator && animator->CurrentTag() == HumanoidCharacterBehavior::HOLDING_HAND_TAG &&
            !passenger->IsSubmitted())
            passenger->PlayRestingPose();
    }
    DestroyEffectObject();
}

} // namespace Corvane::Stavoro
