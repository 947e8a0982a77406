/*
 * Covers the passenger with a custom material and a mark, and takes both away when a reveal comes.
 * isActive is the gate: the first DestroyCrate clears it and later ones return, so several
 * triggers in one move give one puff of smoke. The material goes back at once, but the effect
 * stays until the mark has faded, or ends immediately when there is no mark.
 */
#include "gameplay/effects/unknown_character_special_effect.h"

#include "framework/tween/scene_tween_cases.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/elements/base_character_behavior.h"

namespace Corvane::Stavoro {

void UnknownCharacterSpecialEffect::OnCreated() {
    GetTransform().SetLocalPosition(OWN_LOCAL_POSITION);
    characterBehavior = dynamic_cast<BaseCharacterBehavior*>(linkedElement.Get());
    if (BaseCharacterBehavior* character = characterBehavior) character->SetCustomMaterial(customMaterial);
    if (SpriteRenderer* mark = unknownMarkSpriteRenderer) mark->color = Color::White();
    isActive = true;
}

void UnknownCharacterSpecialEffect::DestroyCrate() {
    if (!isActive) return;
    isActive = false;
    if (BaseCharacterBehavior* character = characterBehavior) character->ResetMaterial();
    PlaceCopy(unHideSmokePrefab, GetTransform(), unHideSmokeLocalPosition);
    if (SpriteRenderer* mark = unknownMarkSpriteRenderer) {
        // The handle is kept so that OnDisabled can stop a fade still running, whose completion
        // would otherwise disable the effect again.
        disableTweenCase = DOFade(mark, 0, MARK_FADE_TIME)->OnComplete(this, [this] { DisableEffect(); });
    } else {
        DisableEffect();
    }
}

void UnknownCharacterSpecialEffect::OnHighlighted(bool firstSpawn, bool /*skipSpecialEffectUpdate*/) {
    // Free to leave from the start: there is nothing to find out, so no smoke either.
    if (firstSpawn) DisableEffect();
}

void UnknownCharacterSpecialEffect::OnMapUpdated(bool /*skipSpecialEffectUpdates*/) {
    if (LevelController::HasEmptyNeighbor(LinkedPosition())) DestroyCrate();
}

void UnknownCharacterSpecialEffect::OnNeighborPicked(ElementPosition /*neighborPosition*/,
                                                     LevelElement::Type /*neighborType*/) {
    DestroyCrate();
}

void UnknownCharacterSpecialEffect::OnClicked(bool isClickedAllowed) {
    if (isClickedAllowed) DestroyCrate();
}

void UnknownCharacterSpecialEffect::OnDisabled() {
    KillActive(disableTweenCase);
    isActive = false;
    // Needed here as well, since a first-spawn highlight disables the effect without DestroyCrate.
    // After a normal reveal it changes nothing, because ResetMaterial compares first.
    if (BaseCharacterBehavior* character = characterBehavior) character->ResetMaterial();
    DestroyEffectObject();
}

} // namespace Corvane::Stavoro
