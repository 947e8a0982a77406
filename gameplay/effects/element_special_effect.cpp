/*
 * Attaches copies of effect templates to elements and takes them off again. ApplyEffect links the
 * copy and gives it to the element; DisableEffect asks the element to let go, and the concrete
 * effect then disposes of its object in OnDisabled through DestroyEffectObject.
 */
#include "gameplay/effects/element_special_effect.h"

#include "gameplay/elements/level_element_behavior.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace Corvane::Stavoro {

ElementSpecialEffect& ElementSpecialEffect::ApplyEffect(LevelElementBehavior& element) const {
    const Prefab& source = Object().Source();
    GameObject& copy = source.Instantiate(&element.GetTransform());
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation(Quaternion());
    transform.SetLocalScale(1);
    auto* effect = copy.GetComponent<ElementSpecialEffect>();
    if (!effect) throw std::logic_error("The effect template \"" + source.Name() + "\" carries no effect");
    // The link must be set before the element receives the effect, because OnCreated reads its
    // starting values through it.
    effect->linkedElement = element;
    element.ApplyEffect(effect);
    return *effect;
}

void ElementSpecialEffect::DisableEffect() {
    // Only its own element's current effect: a stale call must not take off a later one.
    LevelElementBehavior* element = linkedElement;
    if (element && element->SpecialEffect() == this) element->DisableEffect();
}

void ElementSpecialEffect::WhenDisabled() {
    const LevelElementBehavior* element = linkedElement;
    // DestroyEffectObject deactivates the object and can lead back here; once the element no
    // longer holds this effect, the comparison prevents a second removal.
    if (element && element->SpecialEffect() == this) DisableEffect();
}

GameObject* ElementSpecialEffect::PlaceCopy(const Prefab& prefab, Transform& parent, Vector3 localPosition) {
    if (!prefab) return nullptr;
    GameObject& copy = prefab.Instantiate(&parent);
    // Only the position is set, unlike in ApplyEffect, which resets rotation and scale as well.
    copy.GetTransform().SetLocalPosition(localPosition);
    return &copy;
}

void ElementSpecialEffect::DestroyEffectObject() {
    Object().SetActive(false);
    Destroy(Object());
}

ElementPosition ElementSpecialEffect::LinkedPosition() const {
    const LevelElementBehavior* element = linkedElement;
    return element ? element->GetElementPosition() : ElementPosition{-1, -1};
}

} // namespace Corvane::Stavoro
