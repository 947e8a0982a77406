#include "gameplay/powerups/pu_behaviors.h"

#include "framework/tween/tween.h"
#include "framework/utilities/collection_extensions.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/effects/element_special_effect.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/revive/revive_effect.h"
#include "gameplay/revive/turn_to_front.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "platform/core/random.h"

#include <algorithm>

namespace Corvane::Stavoro {
namespace {

BaseCharacterBehavior* AsCharacter(LevelElementBehavior* element) {
    return dynamic_cast<BaseCharacterBehavior*>(element);
}

/// On the board and free to be moved by a power-up: not on its way anywhere, a walk back included.
bool IsAtRest(const LevelElementBehavior& element) {
    const auto* character = dynamic_cast<const BaseCharacterBehavior*>(&element);
    return character && !element.IsSubmitted() && !character->IsMovementActive();
}

/// Where a passenger made out of a spawner's queue stands, as far as the board knows, until it has been
/// taken off the board's list.
constexpr ElementPosition OFF_BOARD{-1, -1};

} // namespace

// Undo -------------------------------------------------------------------------------------------------

bool PUUndoBehavior::Activate() {
    BaseCharacterBehavior* passenger = DockBehavior::LastPickedObject();
    if (!passenger || !LevelController::IsStageLoaded()) return false;
    const ElementPosition cell = passenger->GetElementPosition();
    const ElementTypeMap& map = LevelController::LevelMap();
    if (!map.Contains(cell) || map[cell] != LevelElement::Type::Empty) return false;

    activeElement = passenger;
    DockBehavior::RemoveLastPicked();
    SetIsBusy(true);

    std::vector<Vector3> walk = ReviveEffect::WalkBackTo(cell);

    // Back on its cell at once, so that it stays in play while it walks: the level is not won without it,
    // a spawner cannot fill the cell meanwhile, and an unload takes it with the level.
    passenger->ResetSubmitState();
    LevelController::PlaceElementOnMap(passenger, cell, true);

    Ref<PUUndoBehavior> self = this;
    passenger->MoveTo(std::move(walk), false, [self] {
        if (!self || !self->activeElement) return;
        BaseCharacterBehavior& arrived = *self->activeElement;
        self->SetIsBusy(false);
        self->rotateTweenCase = TurnToFront(arrived);
        self->activeElement = nullptr;
    });
    return true;
}

void PUUndoBehavior::ResetBehavior() {
    activeElement = nullptr;
    SetIsBusy(false);
    if (rotateTweenCase) rotateTweenCase->Kill();
    rotateTweenCase = nullptr;
}

// Hint -------------------------------------------------------------------------------------------------

bool PUHintBehavior::Activate() {
    if (!LevelController::IsStageLoaded()) return false;
    const bool busMode = GameController::Data().ActivateVehicles();
    DockBehavior* dock = LevelController::Dock();
    BusBehavior* bus = busMode ? EnvironmentBehavior::CollectingBus() : nullptr;

    LevelElement::Type type = LevelElement::Type::Empty;
    // The seats that it may fill: those for reserved passengers, and those for the others.
    int reservedSeats = 0;
    int plainSeats = 0;

    if (busMode) {
        // Between buses, or after the last, there is nobody to bring.
        if (!bus || !bus->IsAvailableToEnter()) return false;
        type = bus->Type();
        const int free = SEATS_PER_BUS - bus->PassengersCount();
        reservedSeats = std::clamp(bus->TotalReservedSeats() - bus->ReservePassengerCount, 0, free);
        plainSeats = std::clamp(free - reservedSeats, 0, free);
    } else {
        if (!dock) return false;
        const std::vector<BaseCharacterBehavior*> waiting = DockBehavior::GetHintCharacters();
        if (!waiting.empty()) {
            type = waiting.front()->ElementType();
            // Four or more alike may wait (the third still walking in, or three being taken away): then
            // there is nobody to bring.
            plainSeats = std::max(0, SEATS_PER_BUS - static_cast<int>(waiting.size()));
        } else {
            std::vector<LevelElementBehavior*> plain = LevelController::GetActiveBlocks(true);
            std::erase_if(plain, [](LevelElementBehavior* element) { return !IsAtRest(*element); });
            if (plain.empty()) return false;
            // The last of the list is drawn only when it is the only one.
            const int index = Random().Range(0, static_cast<int>(plain.size()) - 1);
            type = plain[static_cast<size_t>(index)]->ElementType();
            plainSeats = SEATS_PER_BUS;
        }
        if (DockBehavior::GetSlotsAvailable() < plainSeats) return false;
    }
    if (type == LevelElement::Type::Empty) return false;

    std::vector<LevelElementBehavior*> candidates = LevelController::GetLevelElementsByType(type);
    std::erase_if(candidates, [](LevelElementBehavior* element) { return !IsAtRest(*element); });

    std::vector<BaseCharacterBehavior*> targets;
    // For each passenger made out of a spawner's queue, the cell that the spawner would have released it
    // onto; it comes from there, as the others come from their cells.
    std::vector<std::pair<BaseCharacterBehavior*, ElementPosition>> madeFrom;
    int reservedTaken = 0;
    if (bus && bus->IsAReservedBus()) {
        for (LevelElementBehavior* candidate : candidates) {
            if (reservedTaken == reservedSeats) break;
            if (!IsReservedEffect(candidate->SpecialEffect())) continue;
            targets.push_back(AsCharacter(candidate));
            ++reservedTaken;
        }
    }
    int plainTaken = 0;
    for (LevelElementBehavior* candidate : candidates) {
        if (plainTaken == plainSeats) break;
        if (IsReservedEffect(candidate->SpecialEffect())) continue;
        targets.push_back(AsCharacter(candidate));
        ++plainTaken;
    }
    for (LevelElementBehavior* element :
         LevelController::GetLevelElementsByType(LevelElement::Type::Spawner)) {
        auto* spawner = dynamic_cast<SpawnerElementBehavior*>(element);
        while (spawner && plainTaken < plainSeats && spawner->TryToRemoveElement(type)) {
            LevelElementBehavior* made = LevelController::SpawnLevelObject(type, Vector3{});
            // Every colour of a queue has a template (the level's checks see to it); without one there is
            // nothing more to bring.
            if (!AsCharacter(made)) break;
            made->GetTransform().SetLocalScale(0);
            // Off the board while it is taken off the list, so that no cell is emptied under whoever
            // stands on it.
            made->SetPosition(OFF_BOARD);
            targets.push_back(AsCharacter(made));
            madeFrom.emplace_back(AsCharacter(made), spawner->SpawnerOffset());
            ++plainTaken;
        }
        if (plainTaken == plainSeats) break;
    }

    // Nobody to bring: nothing is consumed.
    if (targets.empty()) return false;
    SetIsBusy(true);

    // Each is taken off the board and seated at once, so that nobody can tap it meanwhile and the seats
    // and slots it takes are counted before anyone else arrives. Every one leaves the board's list, those
    // made out of a queue included, or the level would wait for them for ever.
    for (BaseCharacterBehavior* target : targets) {
        const bool isReserved = IsReservedEffect(target->SpecialEffect());
        if (!isReserved) target->DisableEffect();
        target->MarkAsSubmitted();
        // Seated at once, but seen to shrink away from its cell; one made out of a queue stood on none.
        if (target->GetElementPosition() != OFF_BOARD) {
            std::erase_if(scaleTweenCases, [](const LeavingShrink& shrink) { return !shrink.standIn; });
            scaleTweenCases.push_back(LeavingShrink::Start(*target));
        }
        LevelController::RemoveUnplayableElement(target, true);
        // A revive or an undo sends it back to that cell; a revive hands whoever the spawner has released
        // there since back to the spawner, so nobody is lost or doubled.
        const auto made =
            std::ranges::find(madeFrom, target, &std::pair<BaseCharacterBehavior*, ElementPosition>::first);
        if (made != madeFrom.end()) target->SetPosition(made->second);
        if (bus) {
            bus->CollectInstant(*target);
            // Counted as the dock counts them, so that the seat rule holds for whoever comes next.
            if (isReserved) {
                ++bus->ReservePassengerCount;
                if (bus->ReservePassengerCount == bus->TotalReservedSeats() && bus->flag)
                    bus->flag->ChangeFlagToGreen();
            }
        } else {
            LevelController::OnElementSubmittedToSlot(target, true);
            // One made out of a queue was never seen: it appears in its slot, as a seated one appears on
            // its seat.
            if (made != madeFrom.end()) target->PlaySpawnAnimation(0);
        }
    }

    Ref<PUHintBehavior> self = this;
    disableTweenCase = Tween::DelayedCall(this, BUSY_DURATION, [self] {
        if (self) self->SetIsBusy(false);
    });
    return true;
}

void PUHintBehavior::ResetBehavior() {
    for (LeavingShrink& shrink : scaleTweenCases) shrink.Stop();
    scaleTweenCases.clear();
    if (disableTweenCase) disableTweenCase->Kill();
    disableTweenCase = nullptr;
    SetIsBusy(false);
}

// Shuffle ----------------------------------------------------------------------------------------------

bool PUShuffleBehavior::Activate() {
    if (!LevelController::IsStageLoaded()) return false;
    std::vector<LevelElementBehavior*> plain = LevelController::GetActiveBlocks(true);
    // A passenger walking back to its cell keeps it: moving it would leave it walking to the old one.
    std::erase_if(plain, [](LevelElementBehavior* element) { return !IsAtRest(*element); });
    if (plain.size() < 2) return false;
    SetIsBusy(true);

    std::vector<ElementPosition> cells;
    for (LevelElementBehavior* element : plain) cells.push_back(element->GetElementPosition());
    CoreExtensions::Shuffle(cells);

    for (size_t i = 0; i < plain.size(); ++i) {
        LevelElementBehavior& element = *plain[i];
        element.GetTransform().SetLocalScale(0);
        element.GetTransform().SetPosition(LevelController::GetPosition(cells[i]));
        element.SetPosition(cells[i]);
        element.PlaySpawnAnimation(Random().Range(MIN_SPAWN_DELAY, MAX_SPAWN_DELAY));
    }
    // The same cells stay occupied; only who stands where has changed. It is the player's move.
    LevelController::OnMapChanged(false, false);

    Ref<PUShuffleBehavior> self = this;
    delayTweenCase = Tween::DelayedCall(this, BUSY_DURATION, [self] {
        if (self) self->SetIsBusy(false);
    });
    return true;
}

void PUShuffleBehavior::ResetBehavior() {
    if (delayTweenCase) delayTweenCase->Kill();
    delayTweenCase = nullptr;
    SetIsBusy(false);
}

} // namespace Corvane::Stavoro
