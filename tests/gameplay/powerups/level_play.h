#pragma once

// Playing small levels of the real game through the screen, with the power-ups open.

#include "gameplay/buses/environment_behavior.h"
#include "gameplay/powerups/pu_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"
#include "tests/player/passenger_places.h"

#include <gtest/gtest.h>

namespace Testing {

using Corvane::Stavoro::EnvironmentBehavior;
using Corvane::Stavoro::LevelElement;
using Corvane::Stavoro::PUController;
using Corvane::Stavoro::PUType;

/// Every power-up opens by this display index.
constexpr int OPEN_LEVEL_INDEX = 10;

/// Plays the level as the eleventh of the game, past the opening of the last power-up.
inline void StartOpenLevel(Player& player, const LevelData& level, bool dockMode = false) {
    LevelController& controller = *LevelController::Instance();
    controller.database.levels.assign(OPEN_LEVEL_INDEX + 1, level);
    GameController::Data().activateVehicles = !dockMode;
    GameController::LoadLevel(OPEN_LEVEL_INDEX);
    player.Frame();
}

/// Until the first bus stands at the stop with its doors open.
inline void WaitForTheBus(Player& player) {
    ASSERT_TRUE(player.WaitUntil([] {
        const BusBehavior* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->IsAvailableToEnter();
    }));
}

inline int PowerUps(PUType type) {
    return PUController::Amount(type);
}

/// Passengers on the board that are not walking off it.
inline int OnTheBoard(LevelElement::Type type) {
    return static_cast<int>(LevelController::GetLevelElementsByType(type).size());
}

inline int InTheDock() {
    int count = 0;
    for (const auto& slot : DockBehavior::Slots())
        if (slot && slot->GetSlotCase()) ++count;
    return count;
}

inline bool IsOnTheBoard(const BaseCharacterBehavior& passenger) {
    const auto& elements = LevelController::LevelElements();
    return std::ranges::find(elements, &passenger) != elements.end() && !passenger.IsSubmitted();
}

} // namespace Testing
