#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/prefab.h"

namespace Corvane::Stavoro {

/// A cloak that closes and opens on alternate moves; its passenger can be tapped only while it is open.
/// When every passenger left on the board stands under a closed cloak, the level is lost two seconds later.
///
/// The cloaks check one another in the order of the board's element list, each right after its own flip,
/// so a cloak later in the list still counts with the state it had before this move.
class CloakCharacterSpecialEffect final : public ElementSpecialEffect, public IElementMovement {
public:
    static constexpr float LOSS_DELAY = 2;

    const AudioClip* cloakSound = nullptr;
    float soundVolume = 0.5f;
    Prefab cloakPrefab;
    Vector3 cloakLocalPosition;
    float minYScale = 0.1f;  ///< Of the open cloak, gathered at the feet.
    float maxYScale = 0.78f; ///< Of the closed cloak, over the passenger.
    float speed = 1;         ///< The cloak moves in 1 / speed seconds.

    /// Closed.
    bool IsCloakActive() const { return isCloakActive; }

    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnClicked(bool isClickedAllowed) override;
    void OnHighlighted(bool /*firstSpawn*/, bool /*skipSpecialEffectUpdate*/) override {}
    void OnUnhighlighted() override {}

private:
    void CheckAllLeftCloak();
    void DisableCloakEffect();

    Ref<GameObject> clockInstance;
    bool isCloakActive = false;
    bool isActive = false;
    bool canMove = false;
};

} // namespace Corvane::Stavoro
