#pragma once

// Plays the board of the real game through the screen: presses where a passenger stands, waits for the
// board to come to rest, and tells how the level ended. The replay tool and the tests share it.

#include "gameplay/board/level_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/levels/level_files.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "platform/core/clock.h"
#include "platform/scene/camera.h"
#include "tests/player/player.h"

#include <algorithm>
#include <chrono>

namespace Testing {

using Corvane::GameController;
using Corvane::Stavoro::BaseCharacterBehavior;
using Corvane::Stavoro::BusBehavior;
using Corvane::Stavoro::DockBehavior;
using Corvane::Stavoro::ElementPosition;
using Corvane::Stavoro::LevelController;
using Corvane::Stavoro::LevelData;
using Corvane::Stavoro::LevelElementBehavior;

enum class Outcome { Open, Won, Lost };

/// Plays `level` from the start, as the only level of the game.
inline void StartLevel(Player& player, LevelData level, bool dockMode) {
    LevelController& controller = *LevelController::Instance();
    controller.database.levels = {std::move(level)};
    GameController::Data().activateVehicles = !dockMode;
    GameController::LoadLevel(0);
    player.Frame();
}

/// Where a press reaches the passenger on the cell, or the cell itself when nobody stands there.
inline Vector2 ScreenPointOfCell(ElementPosition cell) {
    // A little above the feet, where the figure is widest on the screen.
    constexpr float BODY_HEIGHT = 0.5f;
    Vector3 point = LevelController::GetPosition(cell);
    if (const LevelElementBehavior* element = LevelController::GetLevelElement(cell))
        point = element->GetTransform().Position();
    point.y += BODY_HEIGHT;
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

/// Presses and releases over the cell. Taken means that the passenger there set off.
inline bool TapCell(Player& player, ElementPosition cell) {
    const auto* before = dynamic_cast<const BaseCharacterBehavior*>(LevelController::GetLevelElement(cell));
    const Ref<const BaseCharacterBehavior> passenger = before;
    player.TapAt(ScreenPointOfCell(cell));
    const BaseCharacterBehavior* after = passenger;
    return after && after->IsSubmitted();
}

/// The buses on the lane, and every passenger object that is out of its pool: standing on the board or
/// walking (roots), or seated on a bus (under it). Only roots are looked at, so it is cheap enough for
/// every frame.
struct WorldContents {
    std::vector<BaseCharacterBehavior*> passengers;
    std::vector<BusBehavior*> buses;
};

inline WorldContents LookAtTheWorld() {
    WorldContents contents;
    for (const GameObject* root : GameObject::Roots()) {
        if (!root->ActiveSelf()) continue;
        if (auto* passenger = root->GetComponent<BaseCharacterBehavior>()) {
            contents.passengers.push_back(passenger);
        } else if (auto* bus = root->GetComponent<BusBehavior>()) {
            contents.buses.push_back(bus);
            for (BaseCharacterBehavior* seated : root->GetComponentsInChildren<BaseCharacterBehavior>())
                contents.passengers.push_back(seated);
        }
    }
    return contents;
}

/// Everything that moves on its own: walkers, the dock's moves and the buses.
inline bool IsBoardMoving(const WorldContents& contents) {
    for (const BaseCharacterBehavior* passenger : contents.passengers)
        if (passenger->IsMovementActive()) return true;
    for (const Ref<Corvane::Stavoro::SlotBehavior>& slot : DockBehavior::Slots())
        if (const auto* seat = slot.Get(); seat && seat->GetSlotCase() && seat->GetSlotCase()->IsMoving)
            return true;
    return false;
}

inline bool IsBoardMoving() {
    return IsBoardMoving(LookAtTheWorld());
}

/// Where every bus and passenger stands, to tell when the board has stopped changing.
inline std::vector<Vector3> BoardPicture(const WorldContents& contents) {
    std::vector<Vector3> picture;
    for (const BaseCharacterBehavior* passenger : contents.passengers)
        picture.push_back(passenger->GetTransform().Position());
    for (const BusBehavior* bus : contents.buses) picture.push_back(bus->GetTransform().Position());
    return picture;
}

/// Runs frames until nothing has moved for longer than any delayed loss takes, or the game has ended.
/// `eachFrame` looks at the game after every one.
inline void Settle(Player& player, const std::function<void()>& eachFrame = {}) {
    // A cloaked board is lost two seconds after its last move, and a bomb a second after it goes off.
    constexpr double QUIET_SECONDS = 2.6;
    constexpr double LIMIT_SECONDS = 120;
    const double start = Time::GameTime();
    double quietSince = start;
    std::vector<Vector3> last = BoardPicture(LookAtTheWorld());
    while (Time::GameTime() - start < LIMIT_SECONDS) {
        player.Frame();
        if (eachFrame) eachFrame();
        const WorldContents contents = LookAtTheWorld();
        std::vector<Vector3> now = BoardPicture(contents);
        if (IsBoardMoving(contents) || now != last) quietSince = Time::GameTime();
        last = std::move(now);
        if (!GameController::IsGameActive() && Time::GameTime() - quietSince > 0.5) return;
        if (Time::GameTime() - quietSince > QUIET_SECONDS) return;
    }
}

/// Whether anyone is still to be played: standing on the board, queued in a spawner or waiting in the dock.
/// Only the places that a player sees are asked, so ask it when the board is at rest: a passenger on its
/// way to the dock is in none of them.
inline bool IsAnyoneLeft() {
    for (const LevelElementBehavior* element : LevelController::LevelElements()) {
        if (const auto* spawner = dynamic_cast<const Corvane::Stavoro::SpawnerElementBehavior*>(element)) {
            if (!spawner->SpawnQueue().empty()) return true;
        } else if (dynamic_cast<const BaseCharacterBehavior*>(element) && !element->IsSubmitted()) {
            return true;
        }
    }
    const DockBehavior* dock = LevelController::Dock();
    return dock && !dock->IsEmpty();
}

/// How the level has ended so far. A win moves the player's level on; a loss does not.
inline Outcome LevelOutcome(int displayLevelAtStart) {
    if (GameController::IsGameActive()) return Outcome::Open;
    return LevelController::DisplayLevelNumber() > displayLevelAtStart ? Outcome::Won : Outcome::Lost;
}

} // namespace Testing
