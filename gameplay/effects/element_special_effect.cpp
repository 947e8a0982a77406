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
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(1);
    auto* effect = copy.GetComponent<ElementSpecialEffect>();
    if (!effect) throw std::logic_error("The effect template \"" + source.Name() + "\" carries no effect");
    effect->linkedElement = element;
    element.ApplyEffect(effect);
    return *effect;
}

void ElementSpecialEffect::DisableEffect() {
    if (LevelElementBehavior* element = linkedElement) element->DisableEffect();
}

} // namespace Corvane::Stavoro
