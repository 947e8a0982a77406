#pragma once

// The row of waiting slots between the board and the bus lane, and the match rules.
//
// Invariant: once a move has settled, the occupied slots form a prefix of `Slots()`, so the dock is full
// exactly when its last slot (a temporary one included) holds a case, and empty when its first does not.
// In bus mode (`GameData::activateVehicles`) passengers board the bus of their colour at the stop; in dock
// mode three adjacent passengers of one kind vanish together. The mode is read as each operation runs.

#include "gameplay/dock/slot_behavior.h"
#include "gameplay/levels/level_element.h"
#include "platform/core/animation_curve.h"

#include <vector>

namespace Corvane::Stavoro {

class BusBehavior;
class LevelController;
class LevelElementBehavior;

/// There is one dock at a time, so its bookkeeping is static and the static operations act on `instance`.
class DockBehavior final : public Component {
public:
    using MoveType = DockMoveType;

    /// The loss test runs on frames whose count is a multiple of this.
    static constexpr int LOSE_CHECK_FRAMES = 15;
    static constexpr int TEMP_SLOTS_PER_SET = 3;
    static constexpr int MAX_ADDED_DEPTH = 2;
    static constexpr float MATCH_GROW_SCALE = 1.3f;
    static constexpr float MATCH_GROW_TIME = 0.3f;

    /// The most slots a level may use, and the count for a level that asks for 0 or for more.
    int defaultSlotsCount = 7;
    AnimationCurve positionYCurve;

    /// The dock most recently initialised; null before the first.
    static DockBehavior* Instance();

    /// Every slot object under the dock, largest x first; collected on the first `UpdateSlots` after `Init`.
    static const std::vector<Ref<SlotBehavior>>& TotalSlots();

    /// The level's active slots in dock order, then any temporary slots.
    static const std::vector<Ref<SlotBehavior>>& Slots();

    /// The passenger that arrived last, while undo may still take it back; null otherwise.
    static BaseCharacterBehavior* LastPickedObject();
    static const AnimationCurve& PositionYCurve();

    /// Makes this the dock of the game, for this controller.
    void Init(LevelController& levelController);

    /// Shows `levelWiseSlotCount` slots, cutting the surplus alternately from the end and the start.
    void UpdateSlots(int levelWiseSlotCount);

    /// Seats an arriving passenger; the caller makes sure the dock is not full. In dock mode a passenger
    /// that fills the last slot without making three alike loses the level at once. Always true.
    bool SubmitToSlot(BaseCharacterBehavior& element, bool instant);

    /// Bus mode boards what it can and answers false; dock mode answers whether three alike stand in a
    /// row, and with `remove` takes away the first such settled row.
    bool CheckMatch(bool remove);
    bool CheckDockMatch(bool remove);

    /// Sends every waiting passenger who may board the bus at the stop, left to right.
    void CheckBusMatch();

    /// Closes the gaps, keeping the order.
    void ShiftAllLeft();
    void AddTempSlots();

    /// Puts the case at `index`; those from there on each move one slot on.
    void Insert(std::shared_ptr<SlotCase> slotCase, int index, bool instant);

    /// Where a passenger of this kind sits: at the end of the first run of its kind, else in the first
    /// free slot. -1 when the dock is full.
    int CalculateIndexSlots(const LevelElementBehavior& element) const;

    void RemoveMatch(const std::vector<BaseCharacterBehavior*>& passengers);

    /// The loss test; the level controller runs it every late frame, and it acts on every 15th.
    void CheckLose();

    /// Empties the dock when a level is unloaded.
    void DisposeQuickly();

    bool IsFilled() const;
    bool IsEmpty() const;

    int AmountInSlots(LevelElement::Type type) const;
    int GetDefaultSlotsCount() const { return defaultSlotsCount; }
    void DisableRevert();
    void SetOverlayPosition();
    void SetDefaultPosition();
    void MyDebug() const;

    /// A slot's move has ended: the dock settles.
    static void OnMovementEnded(SlotCase& slotCase, MoveType moveType);

    /// The seat rule: reserved seats for reserved passengers, the others for the rest. Colour is not tested.
    static bool IsPassengerEligible(const BusBehavior& bus, const BaseCharacterBehavior& passenger);

    /// Whether a waiting passenger can board the bus at the stop, or the one behind it when that is full.
    /// False while no bus holds the stop.
    static bool ShouldWaitForBus();

    /// Takes up to `count` passengers out, from the end of the dock; for revive.
    static std::vector<BaseCharacterBehavior*> RemoveObjects(int count);

    /// Takes the last arrival out again, for undo. Read `LastPickedObject` first: this returns null.
    static BaseCharacterBehavior* RemoveLastPicked();

    /// The passengers that a hint would seat: one of the largest group, and those of its kind that may
    /// board with it. Empty when the dock is.
    static std::vector<BaseCharacterBehavior*> GetHintCharacters();

    /// Free entries of `Slots()`, temporary ones included.
    static int GetSlotsAvailable();

private:
    void OnMoveEnded(SlotCase& slotCase, MoveType moveType);
    void RemoveLastTempSet();
    SlotBehavior* SlotOf(const BaseCharacterBehavior& passenger) const;

    Ref<LevelController> levelController;
    Vector3 defaultContainerPosition;
};

} // namespace Corvane::Stavoro
