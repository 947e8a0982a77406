/*
 * Holds the state that everything on a board cell shares and passes board events on to the
 * attached special effect, if there is one. The highlight flag is changed before the effect is
 * told, so its handler already reads the new state. ApplyEffect and DisableEffect keep the order
 * of a swap: the old effect hears OnDisabled before the new one is stored and hears OnCreated.
 */
#include "gameplay/elements/level_element_behavior.h"

#include "framework/tween/transform_tween_cases.h"
#include "gameplay/effects/element_special_effect.h"

namespace Corvane::Stavoro {
namespace {

constexpr float SPAWN_GROW_TIME = 0.3f;

} // namespace

ElementSpecialEffect* LevelElementBehavior::SpecialEffect() const {
    return specialEffect.Get();
}

void LevelElementBehavior::Initialise(const LevelElement& element, ElementPosition position) {
    // Only the address is kept, so the element passed in must outlive its use here.
    levelElement = &element;
    elementPosition = position;
    isSubmitted = false;
}

void LevelElementBehavior::OnMapUpdated(bool skipSpecialEffectUpdates) {
    if (ElementSpecialEffect* effect = specialEffect) effect->OnMapUpdated(skipSpecialEffectUpdates);
}

void LevelElementBehavior::OnNeighborPicked(ElementPosition neighborPosition,
                                            LevelElement::Type neighborType) {
    if (ElementSpecialEffect* effect = specialEffect)
        effect->OnNeighborPicked(neighborPosition, neighborType);
}

void LevelElementBehavior::Highlight(bool firstSpawn, bool skipSpecialEffectUpdate) {
    isHighlighted = true;
    if (ElementSpecialEffect* effect = specialEffect) {
        effect->OnHighlighted(firstSpawn, skipSpecialEffectUpdate);
        // The effect may have removed itself in its handler.
        if (ElementSpecialEffect* still = specialEffect) still->IsHighlightActive();
    }
}

void LevelElementBehavior::Unhighlight() {
    isHighlighted = false;
    if (ElementSpecialEffect* effect = specialEffect) effect->OnUnhighlighted();
}

void LevelElementBehavior::OnClicked(bool /*isClickAllowed*/) {
    // A bomb goes even when the tap is not allowed; effects of other kinds stay.
    if (ElementSpecialEffect* effect = specialEffect;
        effect && effect->EffectType() == SpecialEffectType::Bomb)
        DisableEffect();
}

void LevelElementBehavior::PlaySpawnAnimation(float delay) {
    KillActive(spawnTweenCase);
    // Zero scale hides it through the delay as well: with a delay of 0.5 it is full size after 0.8
    // seconds.
    GetTransform().SetLocalScale(0);
    spawnTweenCase = DOScale(this, Vector3(1), {SPAWN_GROW_TIME, delay})->SetEasing(Ease::Type::BackOut);
}

void LevelElementBehavior::ApplyEffect(ElementSpecialEffect* effect) {
    DisableEffect();
    specialEffect = effect;
    if (effect) effect->OnCreated();
}

void LevelElementBehavior::DisableEffect() {
    ElementSpecialEffect* effect = specialEffect;
    if (!effect) return;
    // Cleared first, so that an effect that removes itself again from `OnDisabled` finds nothing to do.
    specialEffect = nullptr;
    effect->OnDisabled();
}

} // namespace Corvane::Stavoro
