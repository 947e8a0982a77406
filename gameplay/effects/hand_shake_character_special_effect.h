#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/core/name_id.h"

#include <vector>

namespace Corvane::Stavoro {

class HumanoidCharacterBehavior;

/// Passengers of one group stand side by side in a row and hold hands. Each is posed by whether it has a
/// partner on its left, its right or both; one left without partners lets go and becomes an ordinary
/// passenger. When a member is tapped away its partners are tapped too, nearest first, the left side
/// before the right; a partner that cannot go stays behind without its effect.
///
/// The partners are found again 0.1 s after every change of the board, so the poses follow the board.
class HandShakeCharacterSpecialEffect final : public ElementSpecialEffect {
public:
    static constexpr float FIND_NEIGHBORS_DELAY = 0.1f;

    /// The poses, by where the partners are.
    static constexpr NameId RIGHT_ANIMATION = "Right";   ///< A partner on the left.
    static constexpr NameId LEFT_ANIMATION = "Left";     ///< A partner on the right.
    static constexpr NameId MIDDLE_ANIMATION = "Middle"; ///< Partners on both sides.

    int uniqueHandShakeGroupNumber = 0;

    bool IsDeactivated() const { return isDeactivated; }

    /// The group's span in this member's row, left to right, one entry for each column; null where a
    /// column holds no hand-holding passenger.
    const std::vector<Ref<HandShakeCharacterSpecialEffect>>& HandShakes() const { return handShakes; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnClicked(bool isClickedAllowed) override;
    void OnHighlighted(bool /*firstSpawn*/, bool /*skipSpecialEffectUpdate*/) override {}
    void OnUnhighlighted() override {}

    void FindNeighbors();

private:
    void DoAnimationBasedOnNeighbour();

    /// Whether a passenger's effect is a hand-holding one of this group.
    bool IsOfGroup(ElementPosition cell) const;

    Ref<HumanoidCharacterBehavior> currentBehavior;
    std::vector<Ref<HandShakeCharacterSpecialEffect>> handShakes;
    bool isDeactivated = false;
    bool isActive = false;
};

} // namespace Corvane::Stavoro
