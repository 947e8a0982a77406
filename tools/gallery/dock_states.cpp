// The dock and the bus lane: a reserved bus at the stop, its flag turned green, a dock of waiting
// passengers, and three alike vanishing in dock mode.

#include "gameplay/buses/environment_behavior.h"
#include "gameplay/levels/level_files.h"
#include "tests/player/board_player.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

using Corvane::Stavoro::EnvironmentBehavior;

/// Two colours and a reserved red; the first bus keeps one seat.
constexpr std::string_view RESERVED_LEVEL = R"({"width": 4, "height": 3, "slotsCount": 7,
  "elementsData": [
    {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 0}, "specialEffectType": "Reserved"},
    {"elementType": "Block_Blue", "elementPosition": {"x": 1, "y": 0}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 2, "y": 0}},
    {"elementType": "Block_Red", "elementPosition": {"x": 3, "y": 0}},
    {"elementType": "Block_Blue", "elementPosition": {"x": 0, "y": 1}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 1, "y": 1}},
    {"elementType": "Block_Red", "elementPosition": {"x": 2, "y": 1}},
    {"elementType": "Block_Blue", "elementPosition": {"x": 3, "y": 1}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 0, "y": 2}},
    {"elementType": "Block_Pink", "elementPosition": {"x": 1, "y": 2}},
    {"elementType": "Block_Pink", "elementPosition": {"x": 2, "y": 2}},
    {"elementType": "Block_Pink", "elementPosition": {"x": 3, "y": 2}}],
  "busSpawnQueue": ["Block_Red", "Block_Blue", "Block_Yellow", "Block_Pink"],
  "reservedBusData": [{"busIndex": 0, "reserveCount": "One"}]})";

void Play(Player& player, std::string_view level, bool dockMode,
          std::initializer_list<Corvane::Stavoro::ElementPosition> taps) {
    StartLevel(player, Corvane::Stavoro::ParseLevel(level, "gallery.json"), dockMode);
    for (const auto cell : taps) {
        TapCell(player, cell);
        player.Wait(0.1s);
    }
}

/// The reserved bus at the stop with its "R1" flag, a plain passenger aboard and others waiting.
void ReservedBus(Player& player) {
    Play(player, RESERVED_LEVEL, false, {{3, 0}, {1, 0}, {2, 0}});
    (void)player.WaitUntil([] {
        const auto* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->PassengersCount() == 1 && !bus->Passengers().front()->IsMovementActive();
    });
    player.Wait(0.4s);
}

/// The reserved passenger has taken its seat: the flag has turned green.
void ReservedFlagGreen(Player& player) {
    Play(player, RESERVED_LEVEL, false, {{3, 0}, {0, 0}, {1, 0}});
    (void)player.WaitUntil([] {
        const auto* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->flag->IsGreen();
    });
    player.Wait(1.2s);
}

/// Passengers of three colours waiting in the dock while the red bus drives in.
void WaitingDock(Player& player) {
    Play(player, RESERVED_LEVEL, false, {{1, 0}, {2, 0}, {0, 1}, {1, 1}});
    player.Wait(0.2s);
}

/// Dock mode: three alike grow before they vanish.
void DockModeMatch(Player& player) {
    Play(player, RESERVED_LEVEL, true, {{1, 0}, {2, 0}, {1, 1}, {0, 1}});
    player.Wait(0.9s);
    TapCell(player, {0, 2});
    (void)player.WaitUntil([] {
        for (const auto& slot : DockBehavior::Slots())
            if (slot->IsOccupied() && slot->GetSlotCase()->IsBeingRemoved) return true;
        return false;
    });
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
