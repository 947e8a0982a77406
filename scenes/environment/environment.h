#pragma once

// The bus lane, the dock and the buses: the templates of the environment skin and of the bus skin.

#include "framework/effects/particles_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "scenes/kit/palette.h"

#include <memory>
#include <span>

namespace Scenes {

using Stavoro::BusSkinsDatabase;
using Stavoro::EnvironmentSkinsDatabase;
using Stavoro::LevelElement;
using Stavoro::TileData;

/// Where the environment's pieces stand: the dock and the lane beyond the board's exit row, which the
/// camera framings expect at `startZ` -1.5.
namespace Lane {
constexpr float DOCK_Z = 1.4f;
constexpr float LANE_Z = 3.7f;
constexpr float SLOT_STEP = 1.05f;
constexpr int SLOT_COUNT = 7;

/// Bus centres along the lane. The bus drives towards +X, so its door faces the dock.
constexpr float SPAWN_X = -15;
constexpr float WAIT_X = -2.9f;
constexpr float COLLECT_X = 1.5f;
constexpr float EXIT_X = 15;
} // namespace Lane

/// The colour of a passenger kind, and of its bus.
Color ElementColor(LevelElement::Type type);

/// The models that dress one environment: the road with its verges, the stop's sign and the dock.
struct EnvironmentLook {
    std::string lane = "lane";
    std::string stop = "bus_stop";
    std::string dock = "dock";
};

/// The ground with the dock and the lane, holding an `EnvironmentBehavior`.
Prefab EnvironmentPrefab(const EnvironmentLook& look = {});

/// A bus of that colour, holding a `BusBehavior`. The model needs the parts Body, Seat1 to Seat3,
/// FlagMount and EnterPosition.
Prefab BusPrefab(LevelElement::Type type, std::string_view model = "bus");

/// Every passenger colour, which each bus skin has a bus of.
std::span<const LevelElement::Type> PassengerColours();

/// The sparkle of three alike leaving the dock.
Particle SlotHighlightParticle();

} // namespace Scenes
