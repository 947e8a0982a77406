/*
 * Works out which passengers can reach the front row and which way they walk, from nothing but the
 * grid of element types. The two scans collect passengers in the order they are found, each cell
 * once. The route search numbers cells outward from one start, and the waypoint builder follows
 * those numbers back from the exit. Nothing is kept between calls, so a result holds only for the
 * map it was given.
 */
#include "gameplay/board/map_utils.h"

#include <algorithm>
#include <utility>

namespace Corvane::Stavoro {
namespace {

using Type = LevelElement::Type;
using Cells = std::vector<ElementPosition>;

constexpr ElementPosition LEFT = ElementPosition::GetOffset(Direction::Left);
constexpr ElementPosition BACK = ElementPosition::GetOffset(Direction::Back);
constexpr ElementPosition RIGHT = ElementPosition::GetOffset(Direction::Right);
constexpr ElementPosition FORWARD = ElementPosition::GetOffset(Direction::Forward);

/// Not the order of `GetNeighbors`, and not interchangeable with it.
constexpr std::array OFFSET{LEFT, BACK, RIGHT, FORWARD};

void AddOnce(Cells& cells, ElementPosition cell) {
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
}

// The bounds check comes first, so callers may pass a cell past the edge, such as row 1 of a board
// one row deep.
void AddIfPassenger(Cells& passengers, ElementPosition cell, const ElementTypeMap& map) {
    if (map.Contains(cell) && LevelElement::IsCharacterElement(map[cell])) AddOnce(passengers, cell);
}

Cells EmptyCellsOfRow(int y, const ElementTypeMap& map) {
    Cells cells;
    for (int x = 0; x < map.Width(); ++x)
        if (map(x, y) == Type::Empty) cells.push_back({x, y});
    return cells;
}

// Only empty cells are opened, so one test for `UNREACHED` lets the search skip both obstacles and
// cells it has already numbered.
DistanceMap UnexploredDistances(const ElementTypeMap& map) {
    DistanceMap distances(map.Width(), map.Height(), MapUtils::BLOCKED);
    for (int y = 0; y < map.Height(); ++y)
        for (const ElementPosition cell : EmptyCellsOfRow(y, map)) distances[cell] = MapUtils::UNREACHED;
    return distances;
}

/// Every cell that the search reached has such a neighbour, but for the start.
ElementPosition StepTowardStart(ElementPosition cell, const DistanceMap& distances) {
    // A cell at distance 3 looks for a neighbour at 2, and ties go by the order of `OFFSET`. At
    // distance 0 it would look for -1, which is `UNREACHED`, so the start must not be passed in.
    return cell + *std::ranges::find_if(OFFSET, [&](ElementPosition offset) {
               return distances.Contains(cell + offset) && distances[cell + offset] == distances[cell] - 1;
           });
}

} // namespace

Cells MapUtils::GetAvailableElementsNew(const ElementTypeMap& elementsMap) {
    Cells passengers;
    for (int x = 0; x < elementsMap.Width(); ++x) AddIfPassenger(passengers, {x, 0}, elementsMap);

    // The list is both the record of what was reached and the queue of what is still to be looked around.
    Cells flooded = EmptyCellsOfRow(0, elementsMap);
    // The loop goes by index because `AddOnce` may grow the list and so invalidate iterators.
    for (size_t next = 0; next < flooded.size(); ++next) {
        for (const ElementPosition offset : OFFSET) {
            const ElementPosition neighbor = flooded[next] + offset;
            if (!ValidatePos(neighbor, elementsMap)) continue;
            if (elementsMap[neighbor] == Type::Empty) AddOnce(flooded, neighbor);
            AddIfPassenger(passengers, neighbor, elementsMap);
        }
    }
    return passengers;
}

Cells MapUtils::GetAvailableElements(const ElementTypeMap& elementsMap) {
    Cells passengers;
    for (int x = 0; x < elementsMap.Width(); ++x)
        AddIfPassenger(passengers, {x, elementsMap(x, 0) == Type::Empty ? 1 : 0}, elementsMap);

    for (int y = 1; y < elementsMap.Height() && !EmptyCellsOfRow(y - 1, elementsMap).empty(); ++y)
        for (const ElementPosition cell : EmptyCellsOfRow(y, elementsMap))
            for (const ElementPosition offset : OFFSET)
                AddIfPassenger(passengers, cell + offset, elementsMap);
    return passengers;
}

std::optional<DistanceMap> MapUtils::GetPath(int startX, int startY, const ElementTypeMap& elementsMap,
                                             ElementPosition& targetPosition) {
    DistanceMap distances = UnexploredDistances(elementsMap);
    distances(startX, startY) = 0;

    Cells wave{{startX, startY}};
    while (!wave.empty()) {
        // Taking each wave from the left is what makes the leftmost of equally near exits win.
        std::ranges::sort(wave, {}, [](ElementPosition cell) { return std::pair(cell.x, cell.y); });
        // `wave` is emptied before the old cells are walked, so what is pushed below forms the
        // next wave, one step further out.
        for (const ElementPosition cell : std::exchange(wave, {})) {
            for (const ElementPosition offset : {LEFT, RIGHT, BACK, FORWARD}) {
                const ElementPosition neighbor = cell + offset;
                if (!distances.Contains(neighbor) || distances[neighbor] != UNREACHED) continue;
                distances[neighbor] = distances[cell] + 1;
                // From a start behind row 0, that row is first entered by a forward step from row
                // 1, so the first hit is a nearest exit. Cells not yet numbered are no nearer to
                // the start than this one, so the walk back does not need them.
                if (offset == FORWARD && neighbor.y == 0) {
                    targetPosition = neighbor;
                    return distances;
                }
                wave.push_back(neighbor);
            }
        }
    }
    targetPosition = {-1, -1};
    return std::nullopt;
}

std::optional<std::vector<Vector3>> MapUtils::CalculatePath(int startX, int startY,
                                                            const ElementTypeMap& elementsMap,
                                                            const BoardGeometry& geometry) {
    // The search tests only cells it steps into, so it would not recognise a start in row 0 as an
    // exit.
    if (startY == 0) return std::vector{geometry.GetExitPoint(startX)};

    ElementPosition cell;
    const std::optional<DistanceMap> distances = GetPath(startX, startY, elementsMap, cell);
    if (!distances) return std::nullopt;

    std::vector waypoints{geometry.GetExitPoint(cell.x)};
    // From (2, 3) along a free column, (2, 2), (2, 1) and (2, 0) get 1, 2 and 3. The loop adds (2,
    // 1) and (2, 2) and stops at distance 1, before the start.
    while ((*distances)[cell] > 1) {
        cell = StepTowardStart(cell, *distances);
        waypoints.push_back(geometry.GetPosition(cell));
    }
    std::ranges::reverse(waypoints);
    return waypoints;
}

} // namespace Corvane::Stavoro
