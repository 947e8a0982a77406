#pragma once

// A spawner stands on its cell, faces one of the four board directions and holds a queue of passenger
// colours. Whenever the cell in front of it is empty it releases the last colour of its queue onto that
// cell, 0.1 s after the change of the board that freed it. A release is no move of the player, so it counts
// for no bomb, cloak or ice. While its queue holds anyone the level is not won.

#include "framework/tween/bounces.h"
#include "gameplay/elements/level_element_behavior.h"
#include "platform/text/text.h"

#include <vector>

namespace Corvane::Stavoro {

class SpawnerElementBehavior final : public LevelElementBehavior {
public:
    static constexpr float RELEASE_DELAY = 0.1f;

    /// A spawner facing `Back` moves its counter to this local depth, behind the roof's arrow, which then
    /// points at the camera.
    static constexpr float BACK_TEXT_DEPTH = 0.25f;

    /// The model, turned to face the direction.
    Ref<Transform> graphicsTransform;

    /// How many passengers the queue still holds.
    Ref<Text> amountText;
    JuicyBounce juicyBounce;

    void Initialise(const LevelElement& element, ElementPosition position) override;
    void SetExtraData(const SpawnerData& extraData) override;

    /// Schedules a release check; every change of the board does, whether or not it is a move.
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void Unload() override;
    bool IsPlayableElement() const override { return !spawnQueue.empty(); }

    /// The release check: when the queue holds anyone and the front cell is empty, the last colour of the
    /// queue is placed there.
    void TryToSpawnElement();

    /// Takes the passenger standing on the front cell back into the queue, as the next to be released.
    void ReturnToSpawner();
    void ReturnToSpawner(LevelElement::Type type);

    /// Takes the first entry of that colour, the one that would be released last. False when there is none.
    bool TryToRemoveElement(LevelElement::Type type);

    bool IsSpawnSlotOccupied() const;

    /// The cell it releases onto: its own plus its direction's offset.
    ElementPosition SpawnerOffset() const { return spawnerOffset; }
    Direction GetDirection() const { return direction; }

    /// The last entry is released next.
    const std::vector<LevelElement::Type>& SpawnQueue() const { return spawnQueue; }

private:
    void UpdateAmount();

    std::vector<LevelElement::Type> spawnQueue;
    ElementPosition spawnerOffset;
    Direction direction = Direction::Forward;
    RoutineHandle delayTweenCase;
};

} // namespace Corvane::Stavoro
