#include "gameplay/revive/revive_effect.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/board/map_utils.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/revive/turn_to_front.h"
#include "gameplay/spawners/spawner_element_behavior.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>

using namespace Corvane;

namespace {

/// The order in which the fallback route tries the neighbours; that of the ordinary route search.
constexpr std::array<ElementPosition, 4> DIRECTIONS{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

/// Crossing a passenger costs this much more than crossing anything else.
constexpr int CHARACTER_COST = 4;
constexpr int CELL_COST = 1;

/// Whether the passenger is still on the board of the level that sent it back.
bool IsStillOnTheBoard(const BaseCharacterBehavior& character) {
    if (!LevelController::IsStageLoaded()) return false;
    const auto& elements = LevelController::LevelElements();
    return std::ranges::find(elements, &character) != elements.end();
}

/// Hands the cell back from a spawner that refilled it, and puts the passenger on it again. Placed at once,
/// it stays in play, so the level is not won while it walks and is unloaded with the level.
void PutBack(BaseCharacterBehavior& character) {
    const ElementPosition cell = character.GetElementPosition();
    ReviveEffect::ReturnElementToSpawnerIfFound(cell);
    character.ResetSubmitState();
    LevelController::PlaceElementOnMap(&character, cell, true);
}

} // namespace

std::vector<Vector3> ReviveEffect::WalkBackTo(ElementPosition cell) {
    auto route =
        MapUtils::CalculatePath(cell.x, cell.y, LevelController::LevelMap(), LevelController::Geometry());
    std::vector<Vector3> walk = route ? std::move(*route) : CalculateCustomSimplePath(cell.x, cell.y);
    std::ranges::reverse(walk);
    walk.push_back(LevelController::GetPosition(cell));
    return walk;
}

void ReviveEffect::ReturnToMap(int count, SimpleCallback callback) {
    const std::vector<BaseCharacterBehavior*> passengers = DockBehavior::RemoveObjects(count);
    if (passengers.empty()) {
        if (callback) callback();
        return;
    }

    // Every route is found on the board as it is, before any of them is back on its cell, so that none of
    // them walks through another's cell.
    std::vector<std::vector<Vector3>> walks;
    for (BaseCharacterBehavior* passenger : passengers)
        walks.push_back(WalkBackTo(passenger->GetElementPosition()));
    for (BaseCharacterBehavior* passenger : passengers) PutBack(*passenger);

    auto walking = std::make_shared<size_t>(passengers.size());
    for (size_t i = 0; i < passengers.size(); ++i) {
        Ref<BaseCharacterBehavior> passenger = passengers[i];
        passenger->MoveTo(std::move(walks[i]), false, [passenger, walking, callback] {
            // A walk that a level unload stopped never arrives, so nothing reaches the next level.
            if (!passenger || !IsStillOnTheBoard(*passenger)) return;
            TurnToFront(*passenger);
            if (--*walking == 0 && callback) callback();
        });
    }
}

void ReviveEffect::RevertBackCharacter(BaseCharacterBehavior& character) {
    PutBack(character);
    Ref<BaseCharacterBehavior> passenger = character;
    character.MoveTo(WalkBackTo(character.GetElementPosition()), false, [passenger] {
        if (passenger && IsStillOnTheBoard(*passenger)) TurnToFront(*passenger);
    });
}

std::vector<Vector3> ReviveEffect::CalculateCustomSimplePath(int startX, int startY) {
    const ElementTypeMap& map = LevelController::LevelMap();
    const ElementPosition start{startX, startY};
    if (!map.Contains(start) || startY == 0) return {};

    Grid<int> labels(map.Width(), map.Height(), std::numeric_limits<int>::max());
    Grid<char> visited(map.Width(), map.Height(), false);
    labels[start] = 0;
    visited[start] = true;
    std::deque<ElementPosition> queue{start};
    std::optional<ElementPosition> target;

    while (!queue.empty() && !target) {
        const ElementPosition cell = queue.front();
        queue.pop_front();
        for (const ElementPosition direction : DIRECTIONS) {
            const ElementPosition neighbour = cell + direction;
            if (!map.Contains(neighbour) || visited[neighbour]) continue;
            visited[neighbour] = true;
            const bool isCharacter = LevelElement::IsCharacterElement(map[neighbour]);
            labels[neighbour] = labels[cell] + (isCharacter ? CHARACTER_COST : CELL_COST);
            queue.push_back(neighbour);
            if (neighbour.y == 0) {
                target = neighbour;
                break;
            }
        }
    }
    if (!target) return {};

    // Back from the target along the smallest labels; the start itself is not part of the route.
    std::vector<Vector3> route{LevelController::GetPosition(*target)};
    ElementPosition cell = *target;
    while (cell != start) {
        ElementPosition best = cell;
        int bestLabel = std::numeric_limits<int>::max();
        for (const ElementPosition direction : DIRECTIONS) {
            const ElementPosition neighbour = cell + direction;
            if (map.Contains(neighbour) && labels[neighbour] < bestLabel) {
                best = neighbour;
                bestLabel = labels[neighbour];
            }
        }
        if (best == cell) break;
        cell = best;
        if (cell != start) route.insert(route.begin(), LevelController::GetPosition(cell));
    }
    return route;
}

void ReviveEffect::ReturnElementToSpawnerIfFound(ElementPosition position) {
    if (!LevelController::LevelMap().Contains(position)) return;
    if (LevelController::GetElementType(position) == LevelElement::Type::Empty) return;
    for (LevelElementBehavior* element :
         LevelController::GetLevelElementsByType(LevelElement::Type::Spawner)) {
        auto* spawner = dynamic_cast<SpawnerElementBehavior*>(element);
        if (spawner && spawner->SpawnerOffset() == position) {
            spawner->ReturnToSpawner();
            return;
        }
    }
    LevelController::OnMapChanged(false, true);
}
