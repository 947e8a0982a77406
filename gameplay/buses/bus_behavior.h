#pragma once

// A bus of bus mode: it drives in, waits behind the stop while another boards, takes up to three
// passengers of its colour from the dock and drives off, which reports a completed match.

#include "framework/state_machine/state_machine.h"
#include "framework/tween/tween_case.h"
#include "gameplay/levels/level_data.h"

#include <vector>

namespace Platform {
class Animator;
class Text;
} // namespace Platform

namespace Corvane::Stavoro {

class BaseCharacterBehavior;
class BusBehavior;

/// The flag above a reserved bus: "R" and the count, turning green once its reserved seats are taken.
class Flag final : public Component {
public:
    Ref<GameObject> flagParent;
    Ref<Text> reserveFlagText;
    Ref<GameObject> normalFlag;
    Ref<GameObject> greenFlag;
    Ref<Transform> greenTick;
    Ref<Animator> flagAnimator;
    float flagChangeDelayTime = 0.35f;
    float finalScaleOfGreenTick = 0.1f;
    float greenTickAnimationSpeed = 1;

    /// After `flagChangeDelayTime`, unless the flag is reset first.
    void ChangeFlagToGreen();

    /// Hides the whole flag and drops a pending change.
    void ResetFlagToNormal();
    void ShakeTheFlagBack();

    /// Shows "R" and the count.
    void ShowReserved(int reserveCount);

    bool IsGreen() const;
    bool IsChangePending() const { return changeCase != nullptr; }

private:
    void ChangeToGreenFlagEffect();

    TweenHandle changeCase;
    TweenHandle tickCase;
};

enum class BusState { Spawning = 0, Waiting = 1, Collecting = 2, Exiting = 3 };

/// Drives one bus through its route; it starts in `Spawning` whenever the bus is taken from its pool.
class BusStateMachine final : public AbstractStateMachine<BusState> {
public:
    Ref<BusBehavior> bus;

    void Init(BusBehavior& owner);
};

class BusBehavior final : public Component {
public:
    static constexpr float WAIT_DRIVE_TIME = 1;
    static constexpr float FIRST_COLLECT_DRIVE_TIME = 2;
    static constexpr float COLLECT_DRIVE_TIME = 1;
    static constexpr float EXIT_DRIVE_TIME = 1;

    /// How close to a point counts as standing there.
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    /// The brake is called this long before a drive ends.
    static constexpr float BREAK_LEAD_TIME = 0.1f;

    Ref<Flag> flag;

    /// The door that a boarding passenger walks to.
    Ref<Transform> enterPosition;
    Ref<Animator> animator;

    /// In seat order; at least three.
    std::vector<Ref<Transform>> seats;

    LevelElement::Type Type() const { return type; }
    void SetType(LevelElement::Type newType) { type = newType; }

    bool IsAvailableToEnter() const { return isAvailableToEnter; }
    int TotalReservedSeats() const { return totalReservedSeats; }
    int ReservePassengerCount = 0;

    int PassengersCount() const { return static_cast<int>(passengers.size()); }
    bool HasAvailableSit() const { return PassengersCount() < SEATS_PER_BUS; }
    bool IsAReservedBus() const { return totalReservedSeats > 0; }

    /// Dispatched passengers in dispatch order, those still walking to the door included.
    const std::vector<Ref<BaseCharacterBehavior>>& Passengers() const { return passengers; }
    BusState State() const;

    void SetReservedBus(int reserveCount);

    void Spawn();
    void MoveToWaitingPos();
    void MoveToCollectingPos();
    void MakeAvailable();
    void MoveToExit();

    /// Takes the bus and its passengers off the lane and frees it in its pool.
    void Clear();

    void Move(Vector3 position, float duration, SimpleCallback onReached);

    /// The caller has tested colour, the seat rule and a free seat. The passenger walks to the door.
    void Collect(BaseCharacterBehavior& passenger);

    /// Seats the passenger at once.
    void CollectInstant(BaseCharacterBehavior& passenger);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Seat(BaseCharacterBehavior& passenger, size_t seatIndex);

    Ref<BusStateMachine> stateMachine;
    LevelElement::Type type = LevelElement::Type::Empty;
    bool isAvailableToEnter = false;
    int totalReservedSeats = 0;
    std::vector<Ref<BaseCharacterBehavior>> passengers;
    TweenCollectionHandle moveCase;
    TweenHandle breakCase;
};

} // namespace Corvane::Stavoro
