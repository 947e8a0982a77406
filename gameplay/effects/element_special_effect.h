#pragma once

// A special effect is one rule of its own that a passenger carries: it may hide its colour, count down,
// refuse taps for a while or tie the passenger to its neighbours. The level database holds one template
// for each `SpecialEffectType`; placing an element copies the template under the element's object, and
// from then on the element forwards to its effect every call that the board makes on it.
//
// Invariants:
// - An element carries at most one effect, and an effect belongs to one element for its whole life: once
//   removed (`DisableEffect`) it never comes back; its object goes with it, at once or after a short fade.
// - Every effect's pending work (a loss, a removal, a partner search) ends with the level that started
//   it: it runs on the passenger's object, which goes back to its pool when the level is unloaded.

#include "gameplay/levels/level_data.h"
#include "platform/scene/component.h"

namespace Corvane::Stavoro {

class LevelElementBehavior;

/// The base of every effect. The template's copy is a child of its passenger and moves with it through
/// the dock and into the bus.
class ElementSpecialEffect : public Component {
public:
    SpecialEffectType effectType = SpecialEffectType::None;

    /// The element that the copy is attached to; null on a template.
    Ref<LevelElementBehavior> linkedElement;

    SpecialEffectType EffectType() const { return effectType; }

    /// Called on a template (a prototype's component): makes a copy of the template under the element,
    /// with local position, rotation and scale reset, links it and hands it to `element.ApplyEffect`,
    /// which calls its `OnCreated`. The element's `bombCountDown`, `cloakDown` and
    /// `handShakeUniqueGroupNumber` must be set before, since `OnCreated` reads them.
    ElementSpecialEffect& ApplyEffect(LevelElementBehavior& element) const;

    /// Takes the effect off its element (which calls `OnDisabled`). Harmless when already off.
    void DisableEffect();

    /// Right after the copy has been attached.
    virtual void OnCreated() = 0;

    /// When the effect is removed; each effect lets its own object go here.
    virtual void OnDisabled() = 0;

    /// Every change of the board while the passenger is on it and not submitted. The flag is set for
    /// changes that are no moves of the player: a spawner's release, a passenger put back.
    virtual void OnMapUpdated(bool skipSpecialEffectUpdates) = 0;

    /// Asked after `OnHighlighted`; the answer is not used.
    virtual bool IsHighlightActive() { return true; }

    /// After every tap on the passenger that is not ignored, allowed or refused.
    virtual void OnClicked(bool /*isClickedAllowed*/) {}

    /// The passenger became reachable. `firstSpawn` only in the update right after a level has loaded.
    virtual void OnHighlighted(bool firstSpawn, bool skipSpecialEffectUpdate) = 0;

    /// The passenger is no longer reachable.
    virtual void OnUnhighlighted() = 0;

    /// One of the four orthogonal neighbours has just been tapped away.
    virtual void OnNeighborPicked(ElementPosition /*neighborPosition*/, LevelElement::Type /*neighborType*/) {
    }

    /// The passenger's object went inactive (back to its pool, say) with the effect still on: the effect
    /// comes off, so that a reused object carries none.
    void WhenDisabled() override;

protected:
    /// Hides the effect's object at once and destroys it at the end of the frame.
    void DestroyEffectObject();

    /// A copy of one of the effect's pieces (a model, a puff, particles) under `parent`, at `localPosition`;
    /// null for a template that the data leaves empty.
    static GameObject* PlaceCopy(const Prefab& prefab, Transform& parent, Vector3 localPosition);

    /// The cell the passenger stands on; (-1, -1) without one.
    ElementPosition LinkedPosition() const;
};

/// An effect that can hold its passenger in place. While `CanMove` is false a tap on it is refused.
class IElementMovement {
public:
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool canMove) = 0;

protected:
    ~IElementMovement() = default;
};

/// Whether an effect lets its passenger be tapped away: no effect, one that holds nobody in place, or
/// one whose `CanMove` is true. The tap rule asks this.
inline bool EffectLetsMove(const ElementSpecialEffect* effect) {
    const auto* movement = dynamic_cast<const IElementMovement*>(effect);
    return !movement || movement->CanMove();
}

/// Whether the passenger may only board a bus with reserved seats left. The dock and the hint ask this.
inline bool IsReservedEffect(const ElementSpecialEffect* effect) {
    return effect && effect->EffectType() == SpecialEffectType::Reserved;
}

} // namespace Corvane::Stavoro
