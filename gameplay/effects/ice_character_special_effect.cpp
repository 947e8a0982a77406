/*
 * Keeps one block of ice on the passenger and swaps it for the next stage with each counted board
 * update once hasIceStartedBreaking is set. A highlight, a picked neighbour or the count of
 * front-row updates sets that flag, while OnMapUpdated does the stepping. After the last stage the
 * passenger may move and the effect is disabled. The particles have to be released before that,
 * because OnDisabled destroys those still held.
 */
#include "gameplay/effects/ice_character_special_effect.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/elements/level_element_behavior.h"

namespace Corvane::Stavoro {
namespace {

/// Long enough for any shatter to play out.
constexpr float PARTICLE_LIFETIME = 2;

void DestroyNow(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    Destroy(object);
}

} // namespace

void IceCharacterSpecialEffect::OnCreated() {
    LevelElementBehavior* element = linkedElement;
    if (!element) return;
    Transform& passenger = element->GetTransform();
    currentIce = PlaceCopy(iceInitialPrefab, passenger, iceInitialLocalPosition);
    if (GameObject* particles = PlaceCopy(iceParticleEffect, passenger, iceExplosionLocalPosition))
        currentIceParticle = particles->GetComponent<ParticleSystem>();
    once = 0;
}

void IceCharacterSpecialEffect::OnHighlighted(bool /*firstSpawn*/, bool /*skipSpecialEffectUpdate*/) {
    // In the front rows a highlight does not start the thaw; the count in OnMapUpdated does.
    if (LinkedPosition().y >= FRONT_ROWS) hasIceStartedBreaking = true;
}

void IceCharacterSpecialEffect::OnNeighborPicked(ElementPosition /*neighborPosition*/,
                                                 LevelElement::Type /*neighborType*/) {
    hasIceStartedBreaking = true;
}

void IceCharacterSpecialEffect::OnMapUpdated(bool skipSpecialEffectUpdates) {
    if (skipSpecialEffectUpdates) return;
    // For a passenger in row 0, the first counted update brings once to 1 and the second to 2,
    // which sets the flag. That same call then goes on to show the first stage.
    if (!hasIceStartedBreaking && LinkedPosition().y < FRONT_ROWS && ++once >= FRONT_ROW_UPDATES)
        hasIceStartedBreaking = true;
    if (!hasIceStartedBreaking) return;

    LevelElementBehavior* element = linkedElement;
    // With two stages, two updates show indexes 0 and 1 and the third frees the passenger. With an
    // empty list the first update after the start frees it.
    if (index < static_cast<int>(iceBreakDataPrefabs.size())) {
        DestroyNow(currentIce);
        PlayBreak();
        const IceBreakData& stage = iceBreakDataPrefabs[static_cast<size_t>(index)];
        if (element)
            currentIce = PlaceCopy(stage.iceBreakPrefab, element->GetTransform(), stage.localPosition);
        ++index;
        return;
    }
    canMove = true;
    PlayBreak();
    DestroyNow(currentIce);
    ReleaseParticles();
    DisableEffect();
}

void IceCharacterSpecialEffect::PlayBreak() {
    if (ParticleSystem* particles = currentIceParticle) particles->Play();
    AudioController::PlaySound(iceBreakAudio, audioVolume);
}

void IceCharacterSpecialEffect::ReleaseParticles() {
    ParticleSystem* particles = currentIceParticle;
    if (!particles) return;
    // Forgotten here, so that OnDisabled does not destroy the particles while they are still
    // playing.
    currentIceParticle = nullptr;
    GameObject& holder = particles->Object();
    holder.GetTransform().SetParent(nullptr);
    Tween::DelayedCall(&holder, PARTICLE_LIFETIME, [&holder] { Destroy(holder); });
}

void IceCharacterSpecialEffect::OnDisabled() {
    if (ParticleSystem* particles = currentIceParticle) DestroyNow(&particles->Object());
    DestroyNow(currentIce);
    DestroyEffectObject();
}

} // namespace Corvane::Stavoro
