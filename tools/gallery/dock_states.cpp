// The dock and the bus lane: a reserved bus at the stop, its flag turned green, a dock of waiting
// passengers, and three alike vanishing in dock mode.

#include "gameplay/buses/environment_behavior.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::Stavoro::EnvironmentBehavior;

/// Two colours and a reserved red; the first bus keeps one seat.
LevelData ReservedLevel() {
    using enum LevelElement::Type;
    LevelData level = Level({"Rr B Y R", "B Y R B", "Y P P P"},
                            {Block_Red, Block_Blue, Block_Yellow, Block_Pink}, {.slots = 7});
    level.reservedBusData = {{.busIndex = 0, .reserveCount = Corvane::Stavoro::ReserveCountEnum::One}};
    return level;
}

void Play(Player& player, LevelData level, bool dockMode,
          std::initializer_list<Corvane::Stavoro::ElementPosition> taps) {
    StartLevel(player, std::move(level), dockMode);
    for (const auto cell : taps) {
        TapPassenger(player, cell);
        player.Wait(0.1s);
    }
}

/// The reserved bus at the stop with its "R1" flag, a plain passenger aboard and others waiting.
void ReservedBus(Player& player) {
    Play(player, ReservedLevel(), false, {{3, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(player.WaitUntil([] {
        const auto* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->PassengersCount() == 1 && !bus->Passengers().front()->IsMovementActive();
    })) << "the plain passenger did not sit down";
    player.Wait(0.4s);
}

/// The reserved passenger has taken its seat: the flag has turned green.
void ReservedFlagGreen(Player& player) {
    Play(player, ReservedLevel(), false, {{3, 0}, {0, 0}, {1, 0}});
    EXPECT_TRUE(player.WaitUntil([] {
        const auto* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->flag->IsGreen();
    })) << "the reserved seat was not taken";
    player.Wait(1.2s);
}

/// Passengers of three colours waiting in the dock while the red bus drives in.
void WaitingDock(Player& player) {
    Play(player, ReservedLevel(), false, {{1, 0}, {2, 0}, {1, 1}});
    player.Wait(0.2s);
}

/// Dock mode: three alike grow before they vanish.
void DockModeMatch(Player& player) {
    Play(player, ReservedLevel(), true, {{1, 0}, {2, 0}, {1, 1}, {0, 1}});
    player.Wait(0.9s);
    TapPassenger(player, {0, 2});
    EXPECT_TRUE(player.WaitUntil([] {
        for (const auto& slot : DockBehavior::Slots())
            if (slot->IsOccupied() && slot->GetSlotCase()->IsBeingRemoved) return true;
        return false;
    })) << "no three alike left the dock";
    player.Wait(0.2s);
}

} // namespace

std::vector<GalleryState> DockGalleryStates() {
    return {
        {"reserved_bus", ReservedBus},
        {"reserved_bus_green", ReservedFlagGreen},
        {"dock_waiting", WaitingDock},
        {"dock_mode_match", DockModeMatch},
    };
}

} // namespace Testing
