/*
 * Moves one pooled bus along its route, seats its passengers and runs the flag that shows its
 * reservation. Enabling the bus starts its state machine, whose states call back into the bus as
 * they begin, and each drive replaces the one before it. The waiting place and the stop are shared
 * through EnvironmentBehavior, so claiming or releasing them lets other buses advance. The route
 * ends in Clear, which empties the bus and deactivates it.
 */
#include "gameplay/buses/bus_behavior.h"
#include "framework/language/language_utils.h"

#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/elements/base_character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "platform/scene/animator.h"
#include "platform/text/text.h"

#include <glm/geometric.hpp>

namespace Corvane::Stavoro {
namespace {

constexpr NameId START_TRIGGER = "Start";
constexpr NameId BREAK_TRIGGER = "Break";
constexpr NameId FLAG_SHAKE_BACK = "FlagShakeBack";

/// Seated passengers face the front of the bus.
constexpr float SEATED_YAW = 90;

class BusSpawningState final : public StateBehavior<BusBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override { Target().Spawn(); }
};

class BusWaitingState final : public StateBehavior<BusBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override { Target().MoveToWaitingPos(); }
    // Both tests must hold, so a bus still on its way to the waiting place finishes that drive
    // even if the stop is already free.
    void OnUpdate() override {
        if (EnvironmentBehavior::IsCollectingPlaceAvailable() &&
            glm::distance(Position(), EnvironmentBehavior::BusWaitPos()) < BusBehavior::ARRIVAL_DISTANCE)
            InvokeOnFinished();
    }
};

class BusCollectingState final : public StateBehavior<BusBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override { Target().MoveToCollectingPos(); }
    void OnUpdate() override {
        // The third passenger must have sat down: only then does the bus close.
        if (!Target().HasAvailableSit() && !Target().IsAvailableToEnter()) InvokeOnFinished();
    }
};

class BusExitingState final : public StateBehavior<BusBehavior> {
public:
    using StateBehavior::StateBehavior;
    void OnStart() override { Target().MoveToExit(); }
};

template <class State>
std::unique_ptr<IStateBehavior> Make(BusBehavior& bus) {
    return std::make_unique<State>(bus);
}

// The type decides when the transition is tried; once tried, it is taken unconditionally.
StateTransition<BusState> Always(BusState next, StateTransitionType type) {
    return {[next](BusState& state) {
                state = next;
                return true;
            },
            type};
}

} // namespace

// A repeated call restarts the delay instead of queuing a second change.
void Flag::ChangeFlagToGreen() {
    if (changeCase) changeCase->Kill();
    changeCase = Tween::DelayedCall(this, flagChangeDelayTime, [this] { ChangeToGreenFlagEffect(); });
    if (!changeCase) return;
    // A change that no level is left to show is dropped with the flag's reset.
    changeCase->OnComplete(this, [this] { changeCase = nullptr; });
}

void Flag::ChangeToGreenFlagEffect() {
    // IsChangePending reads this handle, so it must be empty once the flag has turned.
    changeCase = nullptr;
    if (normalFlag) normalFlag->SetActive(false);
    if (greenFlag) greenFlag->SetActive(true);
    if (!greenTick) return;
    greenTick->SetLocalScale(0.01f);
    if (tickCase) tickCase->Kill();
    // The speed is a divisor and must stay above zero: 1 grows the tick in one second, 2 in half a
    // second.
    tickCase = DOScale(greenTick.Get(), finalScaleOfGreenTick, 1 / greenTickAnimationSpeed);
}

// Both cases are killed before the objects are switched, so a pending change cannot turn the flag
// green on a bus that has left the lane.
void Flag::ResetFlagToNormal() {
    if (changeCase) changeCase->Kill();
    changeCase = nullptr;
    if (tickCase) tickCase->Kill();
    tickCase = nullptr;
    if (greenFlag) greenFlag->SetActive(false);
    if (normalFlag) normalFlag->SetActive(true);
    if (flagParent) flagParent->SetActive(false);
}

void Flag::ShakeTheFlagBack() {
    if (flagAnimator) flagAnimator->Play(FLAG_SHAKE_BACK);
}

void Flag::ShowReserved(int reserveCount) {
    if (flagParent) flagParent->SetActive(true);
    if (reserveFlagText)
        reserveFlagText->SetText(
            Pellio::LanguageUtils::GetLocaleString("Reserved_flag", {{"0", reserveCount}}));
}

bool Flag::IsGreen() const {
    return greenFlag && greenFlag->ActiveSelf();
}

void BusStateMachine::Init(BusBehavior& owner) {
    bus = owner;
    startState = BusState::Spawning;
    states.clear();
    // Spawning never reports that it has finished, so its way out has to be Independent rather
    // than OnFinish.
    states[BusState::Spawning] = {Make<BusSpawningState>(owner),
                                  {{[](BusState& next) {
                                        // The stop is tested first, so a bus skips the waiting
                                        // place when nobody is boarding. With both places taken it
                                        // stays at the spawn point.
                                        if (EnvironmentBehavior::IsCollectingPlaceAvailable()) {
                                            next = BusState::Collecting;
                                            return true;
                                        }
                                        if (EnvironmentBehavior::IsWaitingPlaceAvailable()) {
                                            next = BusState::Waiting;
                                            return true;
                                        }
                                        return false;
                                    },
                                    StateTransitionType::Independent}}};
    states[BusState::Waiting] = {Make<BusWaitingState>(owner),
                                 {Always(BusState::Collecting, StateTransitionType::OnFinish)}};
    states[BusState::Collecting] = {Make<BusCollectingState>(owner),
                                    {Always(BusState::Exiting, StateTransitionType::OnFinish)}};
    // No transition leads out of Exiting; Clear stops the machine when the exit drive ends.
    states[BusState::Exiting] = {Make<BusExitingState>(owner), {}};
}

void BusBehavior::WhenCreated() {
    stateMachine = GetComponent<BusStateMachine>();
    // The machine must exist from here on, because WhenEnabled uses it without a check.
    if (!stateMachine) stateMachine = Object().AddComponent<BusStateMachine>();
    stateMachine->Init(*this);
}

// Wipes the reservation left from the bus's previous use. SetReservedBus therefore has to come
// after the bus is taken from its pool, as SpawnNextBusFromQueue does.
void BusBehavior::WhenEnabled() {
    stateMachine->StartMachine();
    totalReservedSeats = 0;
    ReservePassengerCount = 0;
}

void BusBehavior::WhenDisabled() {
    if (flag) flag->ResetFlagToNormal();
    if (moveCase) moveCase->Kill();
    moveCase = nullptr;
    if (stateMachine) stateMachine->StopMachine();
}

BusState BusBehavior::State() const {
    return stateMachine->CurrentState();
}

void BusBehavior::SetReservedBus(int reserveCount) {
    totalReservedSeats = reserveCount;
    if (flag) flag->ShowReserved(reserveCount);
}

// MoveToCollectingPos later compares the bus's position with this point to choose its drive time.
void BusBehavior::Spawn() {
    GetTransform().SetPosition(EnvironmentBehavior::BusSpawnPos());
    passengers.clear();
}

void BusBehavior::MoveToWaitingPos() {
    // The place is claimed before the drive begins, not on arrival.
    EnvironmentBehavior::AssignWaitingBus(*this);
    Move(EnvironmentBehavior::BusWaitPos(), WAIT_DRIVE_TIME, nullptr);
}

void BusBehavior::MoveToCollectingPos() {
    // The stop is claimed before the waiting place is given up, since RemoveWaitingBus can spawn
    // the next bus at once. The check on the waiting bus keeps one that came straight from the
    // spawn point from evicting another that is waiting.
    EnvironmentBehavior::AssignCollectingBus(*this);
    if (EnvironmentBehavior::WaitingBus() == this) EnvironmentBehavior::RemoveWaitingBus();
    const bool fromSpawn =
        glm::distance(GetTransform().Position(), EnvironmentBehavior::BusSpawnPos()) < ARRIVAL_DISTANCE;
    Move(EnvironmentBehavior::BusCollectPos(), fromSpawn ? FIRST_COLLECT_DRIVE_TIME : COLLECT_DRIVE_TIME,
         [this] { MakeAvailable(); });
}

void BusBehavior::MakeAvailable() {
    isAvailableToEnter = true;
    // A bus that skipped the waiting place never called RemoveWaitingBus, so its arrival is what
    // calls up the next one.
    if (EnvironmentBehavior::IsWaitingPlaceAvailable()) EnvironmentBehavior::SpawnNextBusFromQueue();
}

void BusBehavior::MoveToExit() {
    LevelController::OnMatchComplete();
    // The stop is released as the bus sets off, so the next bus need not wait for the exit drive
    // to end.
    EnvironmentBehavior::RemoveCollectingBus();
    Move(EnvironmentBehavior::BusExitPos(), EXIT_DRIVE_TIME, [this] { Clear(); });
}

void BusBehavior::Clear() {
    if (moveCase) moveCase->Kill();
    moveCase = nullptr;
    isAvailableToEnter = false;
    // The list also holds passengers still walking to the door, hence StopMovement. They are
    // detached because they belong to the board's pools and must not stay under a bus that may be
    // destroyed with its own.
    for (BaseCharacterBehavior* passenger : passengers) {
        if (!passenger) continue;
        passenger->StopMovement();
        passenger->GetTransform().SetParent(nullptr);
        passenger->Object().SetActive(false);
    }
    passengers.clear();
    stateMachine->StopMachine();
    Object().SetActive(false);
}

void BusBehavior::Move(Vector3 position, float duration, SimpleCallback onReached) {
    // Killing the old collection stops its drive and its brake call together. A one-second drive
    // brakes at 0.9 seconds.
    if (moveCase) moveCase->Kill();
    moveCase = Tween::BeginTweenCaseCollection();
    if (animator) animator->SetTrigger(START_TRIGGER);
    TweenHandle drive = DOMove(this, position, duration)->SetEasing(Ease::Type::QuadOutIn);
    if (onReached) drive->OnComplete(this, std::move(onReached));
    // The brake goes with the drive, so a bus taken off the lane never brakes afterwards.
    if (animator)
        Tween::DelayedCall(this, duration - BREAK_LEAD_TIME, [this] {
            if (GameController::IsGameActive()) animator->SetTrigger(BREAK_TRIGGER);
        });
    Tween::EndTweenCaseCollection();
}

// The seat index is fixed at dispatch, so the second passenger sent gets index 1 even if it
// reaches the door first.
void BusBehavior::Collect(BaseCharacterBehavior& passenger) {
    passengers.emplace_back(passenger);
    const size_t seatIndex = passengers.size() - 1;
    Ref<BaseCharacterBehavior> walker = passenger;
    passenger.MoveTo({enterPosition->Position()}, false, WhileAlive(this, [this, walker, seatIndex] {
                         if (walker) Seat(*walker, seatIndex);
                     }));
}

void BusBehavior::CollectInstant(BaseCharacterBehavior& passenger) {
    passengers.emplace_back(passenger);
    passenger.StopMovement();
    Seat(passenger, passengers.size() - 1);
}

// The passenger must already be in the list, since the free-seat test counts it. An index beyond
// the bus's seats makes at() throw.
void BusBehavior::Seat(BaseCharacterBehavior& passenger, size_t seatIndex) {
    Transform& seat = *seats.at(seatIndex);
    passenger.GetTransform().SetParent(&seat);
    passenger.GetTransform().SetPosition(seat.Position());
    passenger.GetTransform().SetEulerAngles({0, SEATED_YAW, 0});
    passenger.PlaySpawnAnimation(0);
    passenger.OnElementSubmittedToBus();
    if (!HasAvailableSit()) isAvailableToEnter = false;
}

} // namespace Corvane::Stavoro
