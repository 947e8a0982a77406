/*
 * Flips a cloak between closed and open on each counted board update and schedules the loss once
 * the active blocks all stand under closed cloaks. OnMapUpdated sets whether the passenger may
 * move, starts the scaling and then runs the check; OnClicked repeats the check and takes off an
 * open cloak.
 */
#include "gameplay/effects/cloak_character_special_effect.h"

#include "framework/audio/audio_controller.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/effects/pending_loss.h"
#include "platform/tweening/tweens.h"

namespace Corvane::Stavoro {

void CloakCharacterSpecialEffect::OnCreated() {
    const LevelElementBehavior* element = linkedElement;
    isCloakActive = element && element->cloakDown;
    if (GameObject* cloak = PlaceCopy(cloakPrefab, GetTransform(), cloakLocalPosition)) {
        Transform& transform = cloak->GetTransform();
        const Vector3 scale = transform.LocalScale();
        // The starting height matches the starting state, so the first scaling sets out from the
        // right end.
        transform.SetLocalScale({scale.x, isCloakActive ? maxYScale : minYScale, scale.z});
        clockInstance = cloak;
    }
    isActive = true;
}

void CloakCharacterSpecialEffect::OnMapUpdated(bool skipSpecialEffectUpdates) {
    if (skipSpecialEffectUpdates) return;
    GameObject* cloak = clockInstance;
    Ref<Transform> transform = cloak ? &cloak->GetTransform() : nullptr;
    const float time = 1 / speed;
    // A scaling still running from the last move would compete with the new one for the same
    // height.
    if (transform) Tweening::Kill(transform.Get());
    // Both branches read the state from before the flip: a closed cloak opens here and frees its
    // passenger, an open one closes and holds it.
    if (isCloakActive) {
        canMove = true;
        if (transform) Tweening::ScaleY(transform, minYScale, time);
    } else {
        if (transform) {
            const Vector3 scale = transform->LocalScale();
            // Closing starts from the gathered height even if the opening was cut short.
            transform->SetLocalScale({scale.x, minYScale, scale.z});
        }
        AudioController::PlaySound(cloakSound, soundVolume);
        canMove = false;
        if (transform) Tweening::ScaleY(transform, maxYScale, time);
    }
    // The flip has to come before the check, which returns at once unless this cloak is closed.
    isCloakActive = !isCloakActive;
    CheckAllLeftCloak();
}

void CloakCharacterSpecialEffect::CheckAllLeftCloak() {
    if (!isCloakActive) return;
    for (const LevelElementBehavior* block : LevelController::GetActiveBlocks(false)) {
        const auto* cloak = dynamic_cast<const CloakCharacterSpecialEffect*>(block->SpecialEffect());
        // The cast gives null for a block with no effect or with another kind, so one such
        // passenger is enough to prevent the loss.
        if (!cloak || !cloak->isCloakActive) return;
    }
    // Unlike a bomb's, this loss leaves board input on.
    if (LevelElementBehavior* element = linkedElement)
        PendingLoss::Schedule(element->GetTransform(), LOSS_DELAY);
}

void CloakCharacterSpecialEffect::OnClicked(bool isClickedAllowed) {
    // The check runs on refused taps too, before a permitted one can remove this cloak.
    CheckAllLeftCloak();
    if (isClickedAllowed && !isCloakActive) DisableCloakEffect();
}

void CloakCharacterSpecialEffect::DisableCloakEffect() {
    if (!isActive) return;
    isActive = false;
    DisableEffect();
}

void CloakCharacterSpecialEffect::OnDisabled() {
    isActive = false;
    DestroyEffectObject();
}

} // namespace Corvane::Stavoro
