/*
 * Spawns a hat as a child of the passenger, moves it onto the head in each late frame, and
 * destroys it when the effect is disabled. Without a passenger or a hat prefab nothing is spawned.
 */
#include "gameplay/effects/reserved_character_special_effect.h"

#include "gameplay/elements/level_element_behavior.h"

namespace Corvane::Stavoro {

void ReservedCharacterSpecialEffect::OnCreated() {
    LevelElementBehavior* element = linkedElement;
    if (!element || !hat) return;
    Transform& passenger = element->GetTransform();
    spawnedHat = hat.Instantiate(&passenger);
    headTop = passenger.FindDescendant(HEAD_TOP_NAME);
    EachLateFrame();
}

void ReservedCharacterSpecialEffect::EachLateFrame() {
    GameObject* copy = spawnedHat;
    if (!copy) return;
    Transform& hatTransform = copy->GetTransform();
    // The head gives a world position, while the fallback is local to the passenger: with a zero
    // offset the hat sits 1.15 above its origin.
    if (const Transform* head = headTop) {
        hatTransform.SetPosition(head->Position() + offset);
    } else {
        hatTransform.SetLocalPosition(DEFAULT_HEAD_TOP + offset);
    }
}

void ReservedCharacterSpecialEffect::OnDisabled() {
    if (GameObject* copy = spawnedHat) {
        copy->SetActive(false);
        Destroy(copy);
    }
    DestroyEffectObject();
}

} // namespace Corvane::Stavoro
