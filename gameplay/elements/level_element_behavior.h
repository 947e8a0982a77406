#pragma once

// What stands on a board cell: a passenger, a spawner or a wall. The level controller drives every kind
// through this one interface, and an attached special effect hears the same calls.

#include "framework/tween/tween_case.h"
#include "gameplay/levels/element_position.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_element.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace Corvane::Stavoro {

class ElementSpecialEffect;

class LevelElementBehavior : public Component {
public:
    /// Handed to the effect before it is attached; the level controller sets them for every placement.
    int bombCountDown = 0;
    bool cloakDown = false;
    int handShakeUniqueGroupNumber = 0;

    const LevelElement& GetLevelElement() const { return *levelElement; }
    LevelElement::Type ElementType() const {
        return levelElement ? levelElement->elementType : LevelElement::Type::Empty;
    }
    ElementPosition GetElementPosition() const { return elementPosition; }
    bool IsHighlighted() const { return isHighlighted; }
    ElementSpecialEffect* SpecialEffect() const;
    bool IsSubmitted() const { return isSubmitted; }

    /// Stores the kind and the cell, and puts the element back on its cell as far as it knows.
    virtual void Initialise(const LevelElement& element, ElementPosition position);

    /// After every change of the board, for each element on it and not submitted, in placement order.
    virtual void OnMapUpdated(bool skipSpecialEffectUpdates);

    /// What the level says of this element beyond its kind; only spawners have any.
    virtual void SetExtraData(const SpawnerData& /*extraData*/) {}

    /// One of the four cells beside it has just been left by a passenger of that kind.
    virtual void OnNeighborPicked(ElementPosition neighborPosition, LevelElement::Type neighborType);

    /// The level is leaving the board: stop what is running. The object then goes back to its pool.
    virtual void Unload() = 0;

    /// While it is on the board, the level is not finished.
    virtual bool IsPlayableElement() const = 0;

    /// Each time it is placed on the board: spawned, or put back by a revive, an undo or a walk back.
    virtual void OnElementPlacedOnMap() {}

    /// It has just become reachable from the exit row. `firstSpawn` only for the update after a load.
    virtual void Highlight(bool firstSpawn, bool skipSpecialEffectUpdate);
    virtual void Unhighlight();

    /// Removes a bomb, which a tap defuses.
    virtual void OnClicked(bool isClickAllowed);

    void SetPosition(ElementPosition position) { elementPosition = position; }
    void MarkAsSubmitted() { isSubmitted = true; }
    void ResetSubmitState() { isSubmitted = false; }

    /// Grows from nothing after `delay` seconds.
    void PlaySpawnAnimation(float delay);

    /// Replaces whatever effect it had, and tells the new one that it is attached.
    void ApplyEffect(ElementSpecialEffect* effect);

    /// Detaches the effect, which then takes its own object away. Harmless without one.
    void DisableEffect();

protected:
    const LevelElement* levelElement = nullptr;
    ElementPosition elementPosition;
    bool isHighlighted = false;
    Ref<ElementSpecialEffect> specialEffect;
    bool isSubmitted = false;
    TweenHandle spawnTweenCase;
};

} // namespace Corvane::Stavoro
