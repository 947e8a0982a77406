/*
 * Seats arriving passengers in a row of slots, takes them out again by match, bus, undo or revive,
 * and decides when a full row loses the level. `SubmitToSlot` picks a place and tests the row at
 * once; when a move ends, `OnMoveEnded` removes matches and closes gaps; `CheckLose` repeats the
 * tests while the game runs. All of them work on the one `DockState`. `Init` empties the slot
 * lists, so `UpdateSlots` has to follow it before anyone is submitted. Temporary slots stand at
 * the end of the row and are added and removed in whole sets.
 */
#include "gameplay/dock/dock_behavior.h"

#include "framework/effects/particles_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/effects/element_special_effect.h"
#include "gameplay/flow/game_controller.h"
#include "platform/core/clock.h"
#include "platform/core/invariant.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <algorithm>
#include <map>

namespace Corvane::Stavoro {
namespace {

constexpr std::string_view SLOT_HIGHLIGHT_PARTICLE = "Slot Highlight";
constexpr float SLOT_HIGHLIGHT_DURATION = 1;

/// How far towards the camera the match sparkle plays, so that the passenger does not hide it.
constexpr float SLOT_HIGHLIGHT_BACK_OFFSET = 0.2f;

/// One dock exists at a time; its bookkeeping lasts for the launch.
struct DockState {
    Ref<DockBehavior> instance;
    // The dock's own slots, the hidden ones included. Temporary slots are never entered here, only
    // in `slots`.
    std::vector<Ref<SlotBehavior>> totalSlots;
    std::vector<Ref<SlotBehavior>> slots;
    Ref<BaseCharacterBehavior> lastPickedObject;
    // How many sets of temporary slots now stand at the end of `slots`.
    int addedDepth = 0;

    /// The arrival for which the last set of temporary slots was added.
    std::weak_ptr<SlotCase> addedSlotCase;

    /// Match removals that are playing; they end with their level.
    std::vector<TweenHandle> removals;
};

DockState& State() {
    return Launch::State<DockState>();
}

bool BusMode() {
    return GameController::Data().activateVehicles;
}

SlotBehavior& SlotAt(size_t index) {
    return *State().slots.at(index);
}

bool IsReserved(const BaseCharacterBehavior& passenger) {
    return IsReservedEffect(passenger.SpecialEffect());
}

/// No case stands after an empty slot, which `IsFilled` and `IsEmpty` rely on.
bool OccupiedSlotsFormAPrefix() {
    const auto& slots = State().slots;
    // Looks for the first free slot and requires that no slot from there on is occupied. A full
    // row and an empty one both pass.
    const auto occupied = [](const Ref<SlotBehavior>& slot) { return slot->IsOccupied(); };
    return std::none_of(std::ranges::find_if_not(slots, occupied), slots.end(), occupied);
}

} // namespace

DockBehavior* DockBehavior::Instance() {
    return State().instance;
}

const std::vector<Ref<SlotBehavior>>& DockBehavior::TotalSlots() {
    return State().totalSlots;
}

const std::vector<Ref<SlotBehavior>>& DockBehavior::Slots() {
    return State().slots;
}

BaseCharacterBehavior* DockBehavior::LastPickedObject() {
    return State().lastPickedObject;
}

const AnimationCurve& DockBehavior::PositionYCurve() {
    return State().instance->positionYCurve;
}

void DockBehavior::Init(LevelController& controller) {
    DockState& state = State();
    state.instance = this;
    state.totalSlots.clear();
    state.slots.clear();
    state.lastPickedObject = nullptr;
    state.addedDepth = 0;
    state.addedSlotCase.reset();
    levelController = controller;
    // `SetOverlayPosition` and `SetDefaultPosition` work from this, so the dock has to be at its
    // resting place when `Init` runs.
    defaultContainerPosition = GetTransform().Position();
}

void DockBehavior::UpdateSlots(int levelWiseSlotCount) {
    Log::Info("Updating slots with levelWiseSlotCount: {0}", levelWiseSlotCount);
    DockState& state = State();
    // The slot objects are gathered once after `Init`; later levels reuse the list and only switch
    // its members on and off.
    if (state.totalSlots.empty()) {
        for (SlotBehavior* slot : Object().GetComponentsInChildren<SlotBehavior>()) {
            slot->Init();
            state.totalSlots.emplace_back(slot);
        }
        // Slots less than a hundredth apart compare equal, so that their authored order stands.
        std::ranges::stable_sort(state.totalSlots,
                                 [](const Ref<SlotBehavior>& a, const Ref<SlotBehavior>& b) {
                                     return static_cast<int>((a->Position().x - b->Position().x) * 100) > 0;
                                 });
    }

    state.slots.clear();
    const int count = static_cast<int>(state.totalSlots.size());
    auto keep = [&](int index) {
        SlotBehavior& slot = *state.totalSlots[static_cast<size_t>(index)];
        slot.Object().SetActive(true);
        slot.Init();
        state.slots.emplace_back(slot);
    };
    // With too few slots, or just enough, the row takes them from the start, and the level may get
    // fewer than it asked for.
    if (count - levelWiseSlotCount <= 0) {
        for (int index = 0; index < count && static_cast<int>(state.slots.size()) < levelWiseSlotCount;
             ++index)
            keep(index);
    } else {
        // The surplus goes alternately from the end and from the start, the end first.
        int leftIndex = 0;
        // With 7 slots and 4 asked for, the surplus is 3: index 6 goes, then 0, then 5. That
        // leaves `leftIndex` at 1 and `rightIndex` at 4, and the slots 1 to 4 are kept.
        int rightIndex = count - 1;
        for (int step = 0; step < count - levelWiseSlotCount; ++step) {
            if (step % 2 == 0 && rightIndex >= 0) {
                state.totalSlots[static_cast<size_t>(rightIndex)]->Object().SetActive(false);
                --rightIndex;
            } else if (leftIndex < count) {
                state.totalSlots[static_cast<size_t>(leftIndex)]->Object().SetActive(false);
                ++leftIndex;
            }
        }
        Log::Info("Dock leftIndex: {0} RightIndex: {1}", leftIndex, rightIndex);
        for (int index = leftIndex; index <= rightIndex; ++index) keep(index);
    }
    Log::Info("Total slots: {0}, Active slots: {1}", count, state.slots.size());
}

int DockBehavior::CalculateIndexSlots(const LevelElementBehavior& element) const {
    const auto& slots = State().slots;
    const auto kindAt = [&](size_t index) { return slots[index]->GetSlotCase()->Behavior().ElementType(); };
    // In a row A B B A, a new B gets index 3, the place of the second A, which `Insert` then moves
    // on. A new C matches nobody and gets the first free slot, index 4.
    for (size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index]->IsOccupied()) return static_cast<int>(index);
        if (kindAt(index) != element.ElementType()) continue;
        // The newcomer joins the end of the first run of its kind.
        for (size_t next = index + 1; next < slots.size(); ++next)
            if (!slots[next]->IsOccupied() || kindAt(next) != element.ElementType())
                return static_cast<int>(next);
    }
    return -1;
}

bool DockBehavior::SubmitToSlot(BaseCharacterBehavior& element, bool instant) {
    DockState& state = State();
    const int index = CalculateIndexSlots(element);
    if (index < 0) {
        Log::Error("The dock is full, and {0} has nowhere to sit.", element.Name());
        return true;
    }
    auto slotCase = std::make_shared<SlotCase>(element);
    // The mark is set before the case reaches a slot, because `Insert` and `ShiftAllLeft` read it
    // to tell a passenger still walking in from one already seated.
    slotCase->IsMoving = true;
    slotCase->MoveType = MoveType::Submit;
    SlotBehavior& slot = SlotAt(static_cast<size_t>(index));
    // An occupied slot here means that another kind stands right behind the newcomer's run, so
    // that passenger and those after it have to make room.
    if (slot.IsOccupied())
        Insert(slotCase, index, instant);
    else
        slot.Assign(slotCase, instant);
    state.lastPickedObject = element;
    STAVORO_INVARIANT(OccupiedSlotsFormAPrefix());

    // The order matters in bus mode: `CheckMatch` boards whom it can and answers false, and only
    // then is the row tested for being full. In dock mode the match is merely detected, as the
    // newcomer is still on the way. Either way extra slots give room while passengers are about to
    // leave, so a row of 7 grows to 10. At the maximum depth nothing is added, but the level is
    // not lost here either.
    if (CheckMatch(false) || (BusMode() && IsFilled() && ShouldWaitForBus())) {
        if (state.addedDepth < MAX_ADDED_DEPTH) {
            // Remembered so that the end of this arrival's own move does not take the new set away
            // again, see `OnMoveEnded`.
            state.addedSlotCase = slotCase;
            AddTempSlots();
        }
    } else if (!BusMode() && IsFilled()) {
        GameController::LoseGame();
    }
    return true;
}

void DockBehavior::Insert(std::shared_ptr<SlotCase> slotCase, int index, bool instant) {
    auto& slots = State().slots;
    std::shared_ptr<SlotCase> carried = std::move(slotCase);
    // Each slot hands its old case to the next round, and the chain stops at the first slot that
    // was free. Putting X at index 1 of A B C gives A X B C. There must be a free slot at `index`
    // or behind it, otherwise the last case has no place left.
    for (size_t at = static_cast<size_t>(index); at < slots.size() && carried; ++at) {
        std::shared_ptr<SlotCase> taken = slots[at]->RemoveSlot();
        // A passenger still walking in is assigned afresh, so that the walk leads to the new slot;
        // the others take the short move.
        if (carried->IsMoving && carried->MoveType == MoveType::Submit)
            slots[at]->Assign(carried, instant);
        else
            slots[at]->AssingFast(carried);
        carried = std::move(taken);
    }
    if (carried) Log::Error("The dock overflowed while {0} moved on.", carried->Behavior().Name());
}

bool DockBehavior::CheckMatch(bool remove) {
    // Boarding is no match for the caller: the false lets `SubmitToSlot` go on to test whether the
    // row is still full.
    if (IsEmpty()) return false;
    if (BusMode()) {
        CheckBusMatch();
        return false;
    }
    return CheckDockMatch(remove);
}

bool DockBehavior::CheckDockMatch(bool remove) {
    const auto& slots = State().slots;
    if (slots.empty() || !slots.front()->IsOccupied()) return false;

    // A vanishing passenger belongs to no run: it ends the one before it, and whoever follows it opens
    // the next. So nobody is taken twice.
    std::vector<BaseCharacterBehavior*> run;
    LevelElement::Type runKind = LevelElement::Type::Empty;
    bool openNext = true;
    // Occupied slots are read from the front up to the first gap. Without `remove`, passengers
    // still walking count like the seated ones, which is how `SubmitToSlot` sees a match before
    // the newcomer has arrived.
    for (size_t index = 0; index < slots.size() && slots[index]->IsOccupied(); ++index) {
        const SlotCase& slotCase = *slots[index]->GetSlotCase();
        BaseCharacterBehavior& passenger = slotCase.Behavior();
        if (slotCase.IsBeingRemoved) {
            run.clear();
            openNext = true;
            continue;
        }
        if (openNext || passenger.ElementType() != runKind || (remove && slotCase.IsMoving)) {
            run.assign(1, &passenger);
            runKind = passenger.ElementType();
            openNext = false;
        } else {
            run.push_back(&passenger);
        }
        // The length of a dock match is the number of seats of a bus. The scan ends at the first
        // full run, so one call removes at most one match; a further one is found by a later call.
        if (static_cast<int>(run.size()) == SEATS_PER_BUS) {
            if (remove) RemoveMatch(run);
            return true;
        }
    }
    return false;
}

void DockBehavior::RemoveMatch(const std::vector<BaseCharacterBehavior*>& passengers) {
    DockState& state = State();
    // Undo must not reach for a passenger who is vanishing.
    state.lastPickedObject = nullptr;
    std::vector<std::shared_ptr<SlotCase>> cases;
    std::vector<Ref<BaseCharacterBehavior>> removed;
    for (BaseCharacterBehavior* passenger : passengers) {
        SlotBehavior* slot = SlotOf(*passenger);
        if (!slot) continue;
        // Set before the tween starts, so that a `CheckDockMatch` that runs while the passengers
        // grow passes over them. The shared pointers keep the cases alive until `finish`, even if
        // a slot lets go of one.
        slot->GetSlotCase()->IsBeingRemoved = true;
        cases.push_back(slot->GetSlotCase()->shared_from_this());
        removed.emplace_back(passenger);
    }

    // The passengers are held as `Ref` and tested on each step, because one may be gone before the
    // tween ends.
    auto grow = [removed](float scale) {
        for (BaseCharacterBehavior* passenger : removed)
            if (passenger) passenger->GetTransform().SetLocalScale(scale);
    };
    auto finish = [this, cases, removed] {
        for (size_t index = 0; index < cases.size(); ++index) {
            cases[index]->IsBeingRemoved = false;
            BaseCharacterBehavior* passenger = removed[index];
            if (!passenger) continue;
            if (auto particle = ParticlesController::PlayParticle(SLOT_HIGHLIGHT_PARTICLE)) {
                particle->SetPosition(passenger->GetTransform().Position() -
                                      Axis::FORWARD * SLOT_HIGHLIGHT_BACK_OFFSET);
                particle->SetDuration(SLOT_HIGHLIGHT_DURATION);
            }
            passenger->GetTransform().SetLocalScale(1);
            passenger->StopMovement();
            passenger->Object().SetActive(false);
            // The slot is looked up again by its case, since an insertion may have pushed the case
            // on while the tween played.
            for (const Ref<SlotBehavior>& slot : State().slots)
                if (slot->GetSlotCase() == cases[index].get()) slot->RemoveSlot();
        }
        // The gaps are closed first. After that, a free slot at the start of the last set shows
        // that the whole set is free: with 10 slots, index 7 is the one to test.
        ShiftAllLeft();
        const auto& slots = State().slots;
        if (State().addedDepth > 0 && slots.size() >= TEMP_SLOTS_PER_SET &&
            !slots[slots.size() - TEMP_SLOTS_PER_SET]->IsOccupied())
            RemoveLastTempSet();
        LevelController::OnMatchComplete();
    };
    TweenHandle removal = Tween::DoFloat(1, MATCH_GROW_SCALE, MATCH_GROW_TIME, grow)
                              ->SetEasing(Ease::Type::SineIn)
                              ->SetOwner(this)
                              ->OnComplete(finish);
    // Finished tweens are dropped here, so the list stays short; the new one is kept for
    // `DisposeQuickly` to stop.
    std::erase_if(state.removals, [](const TweenHandle& tween) { return !tween->IsActive(); });
    state.removals.push_back(removal);
}

void DockBehavior::CheckBusMatch() {
    BusBehavior* bus = EnvironmentBehavior::CollectingBus();
    if (!bus || !bus->IsAvailableToEnter() || !bus->HasAvailableSit()) return;
    DockState& state = State();
    bool boarded = false;
    // The gaps are left open until the loop is over. Closing them after each passenger would move
    // the next one into a slot already visited, and that passenger would be missed.
    for (const Ref<SlotBehavior>& slot : state.slots) {
        if (!slot->IsOccupied()) continue;
        BaseCharacterBehavior& passenger = slot->GetSlotCase()->Behavior();
        if (passenger.ElementType() != bus->Type() || !IsPassengerEligible(*bus, passenger)) continue;
        // The count goes up only for a reserved passenger. With two reserved seats, the flag turns
        // green when the second such passenger boards.
        if (IsReserved(passenger) && ++bus->ReservePassengerCount == bus->TotalReservedSeats())
            bus->flag->ChangeFlagToGreen();
        // The case is dropped: its walk in is replaced by the walk to the door.
        slot->RemoveSlot()->Clear(false);
        bus->Collect(passenger);
        boarded = true;
        // Each boarding may have taken the last seat or closed the bus, so both are asked again
        // before the next passenger.
        if (!bus->IsAvailableToEnter() || !bus->HasAvailableSit()) break;
    }
    if (!boarded) return;
    // Undo ends with any boarding, even when the last arrival is still waiting in the row.
    state.lastPickedObject = nullptr;
    ShiftAllLeft();
}

bool DockBehavior::IsPassengerEligible(const BusBehavior& bus, const BaseCharacterBehavior& passenger) {
    // On a bus of three seats with one reserved and not yet taken, two ordinary passengers use up
    // their share: 3 - 1 - (2 - 0) is 0. A third ordinary one is refused, although a reserved one
    // may still board.
    const int reservedSeats = bus.TotalReservedSeats();
    const int reservedTaken = bus.ReservePassengerCount;
    if (IsReserved(passenger)) return reservedSeats - reservedTaken > 0;
    return SEATS_PER_BUS - reservedSeats - (bus.PassengersCount() - reservedTaken) > 0;
}

bool DockBehavior::ShouldWaitForBus() {
    // With no bus at the stop there is nobody to wait for yet; a full bus there leaves room for the one
    // behind it.
    BusBehavior* bus = EnvironmentBehavior::CollectingBus();
    // The waiting place may be empty too, in which case there is nothing to wait for and the
    // answer is false.
    if (bus && bus->PassengersCount() >= SEATS_PER_BUS) bus = EnvironmentBehavior::WaitingBus();
    if (!bus) return false;
    for (const Ref<SlotBehavior>& slot : State().slots) {
        if (!slot->IsOccupied()) continue;
        const BaseCharacterBehavior& passenger = slot->GetSlotCase()->Behavior();
        if (passenger.ElementType() == bus->Type() && IsPassengerEligible(*bus, passenger)) return true;
    }
    return false;
}

void DockBehavior::ShiftAllLeft() {
    auto& slots = State().slots;
    int lastFilled = -1;
    int stoppedAt = -1;
    // Each gap is filled from the nearest occupied slot behind it, so the order stays. From A _ _
    // B C, B goes to index 1 and C to 2; at index 3 nobody is left behind, and the loop stops
    // there. The last slot is not visited, as nothing stands after it.
    for (size_t index = 0; index + 1 < slots.size(); ++index) {
        if (slots[index]->IsOccupied()) continue;
        size_t next = index + 1;
        while (next < slots.size() && !slots[next]->IsOccupied()) ++next;
        if (next == slots.size()) {
            stoppedAt = static_cast<int>(index);
            break;
        }
        std::shared_ptr<SlotCase> moved = slots[next]->RemoveSlot();
        if (moved->IsMoving && moved->MoveType == MoveType::Submit)
            slots[index]->Assign(moved, false);
        else
            slots[index]->AssingFast(moved);
        lastFilled = static_cast<int>(index);
    }
    // When nobody moved, the colours are left alone. Otherwise white is restored from the first
    // free slot on, or from the last slot filled if the loop ran to its end.
    if (lastFilled < 0) return;
    const int from = stoppedAt >= 0 ? stoppedAt : lastFilled;
    for (size_t index = static_cast<size_t>(from); index < slots.size(); ++index)
        slots[index]->RestoreColor(Color::White());
}

void DockBehavior::AddTempSlots() {
    DockState& state = State();
    if (state.slots.empty()) return;
    ++state.addedDepth;
    for (int added = 0; added < TEMP_SLOTS_PER_SET; ++added) {
        // Each round reads the end of the row anew, so the second temporary slot is made from the
        // first. The references are to the slot objects, not to entries of the vector, and so
        // survive its growth.
        const SlotBehavior& last = *state.slots.back();
        const SlotBehavior& neighbour = state.slots.size() > 1 ? *state.slots[state.slots.size() - 2] : last;
        state.slots.emplace_back(last.GetTempSlot(neighbour));
    }
}

void DockBehavior::RemoveLastTempSet() {
    DockState& state = State();
    // Callers make sure that `addedDepth` is above 0; otherwise the dock's own slots would be
    // destroyed. Each slot is emptied before its object goes.
    for (int removed = 0; removed < TEMP_SLOTS_PER_SET && !state.slots.empty(); ++removed) {
        SlotBehavior& slot = *state.slots.back();
        slot.Clear();
        Destroy(slot.Object());
        state.slots.pop_back();
    }
    --state.addedDepth;
}

void DockBehavior::OnMovementEnded(SlotCase& slotCase, MoveType moveType) {
    if (DockBehavior* dock = State().instance) dock->OnMoveEnded(slotCase, moveType);
}

void DockBehavior::OnMoveEnded(SlotCase& slotCase, MoveType /*moveType*/) {
    // Matches come first, so that the cases they mark as being removed are seen by the loop below.
    // While any case moves or vanishes, the settling is left to a later move or to the end of the
    // removal.
    CheckMatch(true);
    DockState& state = State();
    for (const Ref<SlotBehavior>& slot : state.slots) {
        const SlotCase* held = slot->GetSlotCase();
        if (held && (held->IsMoving || held->IsBeingRemoved)) return;
    }
    ShiftAllLeft();
    STAVORO_INVARIANT(OccupiedSlotsFormAPrefix());
    const auto& slots = state.slots;
    // The set added for this very arrival stays for now, since the passengers it made room for may
    // not have left yet. The size test keeps the subtraction from wrapping.
    if (state.addedDepth > 0 && state.addedSlotCase.lock().get() != &slotCase &&
        slots.size() >= TEMP_SLOTS_PER_SET && !slots[slots.size() - TEMP_SLOTS_PER_SET]->IsOccupied())
        RemoveLastTempSet();
}

void DockBehavior::CheckLose() {
    // Between the dock's own operations, whether or not a move is still playing.
    STAVORO_INVARIANT(OccupiedSlotsFormAPrefix());
    STAVORO_INVARIANT(State().addedDepth >= 0 && State().addedDepth <= MAX_ADDED_DEPTH);
    if (!GameController::IsGameActive() || Time::FrameCount() % LOSE_CHECK_FRAMES != 0 || IsEmpty()) return;
    if (BusMode()) {
        // Whoever can board does so before the loss is judged. A full row loses only if a bus
        // holds the stop and nobody in the row can still board; with the stop free, the game goes
        // on.
        CheckBusMatch();
        if (IsFilled() && !EnvironmentBehavior::IsCollectingPlaceAvailable() && !ShouldWaitForBus())
            GameController::LoseGame();
    } else if (!CheckMatch(true) && IsFilled()) {
        GameController::LoseGame();
    }
}

std::vector<BaseCharacterBehavior*> DockBehavior::RemoveObjects(int count) {
    DockState& state = State();
    std::vector<BaseCharacterBehavior*> result;
    // Counts down from the end, so the last passenger comes first in the result. The decrement
    // sits in the test because an unsigned index cannot go below 0. Fewer than `count` are
    // returned when the row runs out.
    for (size_t index = state.slots.size(); index-- > 0 && static_cast<int>(result.size()) < count;) {
        SlotBehavior& slot = *state.slots[index];
        if (!slot.IsOccupied()) continue;
        std::shared_ptr<SlotCase> slotCase = slot.RemoveSlot();
        slotCase->Clear(false);
        BaseCharacterBehavior* passenger = &slotCase->Behavior();
        if (state.lastPickedObject.Get() == passenger) state.lastPickedObject = nullptr;
        result.push_back(passenger);
    }
    if (state.instance) state.instance->ShiftAllLeft();
    return result;
}

BaseCharacterBehavior* DockBehavior::RemoveLastPicked() {
    DockState& state = State();
    // The reference is cleared up front, so a second call finds nobody and leaves the row as it
    // is.
    BaseCharacterBehavior* passenger = std::exchange(state.lastPickedObject, nullptr);
    if (!passenger || !state.instance) return nullptr;
    if (SlotBehavior* slot = state.instance->SlotOf(*passenger)) slot->RemoveSlot()->Clear(false);
    state.instance->ShiftAllLeft();
    return state.lastPickedObject;
}

std::vector<BaseCharacterBehavior*> DockBehavior::GetHintCharacters() {
    std::vector<BaseCharacterBehavior*> occupied;
    for (const Ref<SlotBehavior>& slot : State().slots)
        if (slot->IsOccupied()) occupied.push_back(&slot->GetSlotCase()->Behavior());
    if (occupied.empty()) return {};

    // The largest group; of groups of one size, the one whose first member sits first.
    std::map<LevelElement::Type, int> sizes;
    // The strict comparison below keeps the earlier passenger on a tie: in A B B A both groups
    // have two members, and the A at the front is chosen.
    for (const BaseCharacterBehavior* passenger : occupied) ++sizes[passenger->ElementType()];
    BaseCharacterBehavior* first = nullptr;
    for (BaseCharacterBehavior* passenger : occupied)
        if (!first || sizes[passenger->ElementType()] > sizes[first->ElementType()]) first = passenger;

    // The chosen passenger is listed without a test of the seats; the rest of the group is tested
    // only when a bus is at the stop.
    std::vector<BaseCharacterBehavior*> result{first};
    const BusBehavior* bus = EnvironmentBehavior::CollectingBus();
    bool past = false;
    for (BaseCharacterBehavior* passenger : occupied) {
        if (passenger == first) {
            past = true;
            continue;
        }
        if (!past || passenger->ElementType() != first->ElementType()) continue;
        if (!bus || IsPassengerEligible(*bus, *passenger)) result.push_back(passenger);
    }
    return result;
}

int DockBehavior::GetSlotsAvailable() {
    return static_cast<int>(std::ranges::count_if(
        State().slots, [](const Ref<SlotBehavior>& slot) { return !slot->IsOccupied(); }));
}

void DockBehavior::DisposeQuickly() {
    DockState& state = State();
    state.lastPickedObject = nullptr;
    // The removals stop before the slots are emptied. One that ended later would shift the row and
    // report a match for a level that is gone.
    for (const TweenHandle& removal : state.removals) removal->Kill();
    state.removals.clear();
    for (const Ref<SlotBehavior>& slot : state.slots) slot->Clear();
    while (state.addedDepth > 0) RemoveLastTempSet();
    state.addedSlotCase.reset();
}

bool DockBehavior::IsFilled() const {
    // A dock without slots counts as filled and as empty at once. `CheckLose` asks `IsEmpty`
    // first, so such a dock does not lose the level.
    const auto& slots = State().slots;
    return slots.empty() || slots.back()->IsOccupied();
}

bool DockBehavior::IsEmpty() const {
    const auto& slots = State().slots;
    return slots.empty() || !slots.front()->IsOccupied();
}

int DockBehavior::AmountInSlots(LevelElement::Type type) const {
    // Passengers who are still walking in or already vanishing are counted too, as long as a slot
    // holds their case.
    return static_cast<int>(std::ranges::count_if(State().slots, [type](const Ref<SlotBehavior>& slot) {
        return slot->IsOccupied() && slot->GetSlotCase()->Behavior().ElementType() == type;
    }));
}

void DockBehavior::DisableRevert() {
    State().lastPickedObject = nullptr;
}

void DockBehavior::SetOverlayPosition() {
    GetTransform().SetPosition({defaultContainerPosition.x, defaultContainerPosition.y, 1});
}

void DockBehavior::SetDefaultPosition() {
    GetTransform().SetPosition(defaultContainerPosition);
}

void DockBehavior::MyDebug() const {
    const auto& slots = State().slots;
    Log::Info("Slots Count: {0}", slots.size());
    for (size_t index = 0; index < slots.size(); ++index)
        Log::Info("Slot {0}: {1}", index, slots[index]->IsOccupied());
}

SlotBehavior* DockBehavior::SlotOf(const BaseCharacterBehavior& passenger) const {
    // Compares the passenger itself, not its kind. The answer is null once the passenger has left
    // the row, which `RemoveMatch` and `RemoveLastPicked` both allow for.
    for (const Ref<SlotBehavior>& slot : State().slots)
        if (slot->IsOccupied() && &slot->GetSlotCase()->Behavior() == &passenger) return slot;
    return nullptr;
}

} // namespace Corvane::Stavoro
