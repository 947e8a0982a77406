#pragma once

// Who can leave the board, and by which way. Only `Empty` cells can be walked through. The order of every
// result and every tie-break is part of the rules: effects react in the order that passengers are found.

#include "gameplay/board/board_geometry.h"
#include "gameplay/levels/element_type_map.h"

#include <optional>
#include <vector>

namespace Corvane::Stavoro {

/// Steps from a starting cell, as far as the search had come when it reached the exit row.
using DistanceMap = Grid<int>;

class MapUtils {
public:
    /// The cells of a `DistanceMap` that have no distance.
    static constexpr int UNREACHED = -1;
    static constexpr int BLOCKED = -2;

    static bool ValidatePos(ElementPosition pos, const ElementTypeMap& elementsMap) {
        return elementsMap.Contains(pos);
    }

    /// The passengers with a free route to the exit: those of row 0 by column, then the others as a flood
    /// from the empty cells of row 0 meets them.
    static std::vector<ElementPosition> GetAvailableElementsNew(const ElementTypeMap& elementsMap);

    /// A rougher scan, row by row, which does not ask whether an empty cell is connected to the exit. It
    /// can list passengers who have no route, so it must not decide who may be tapped.
    static std::vector<ElementPosition> GetAvailableElements(const ElementTypeMap& elementsMap);

    /// Searches outward from the start, whatever stands there, for the nearest free cell of row 0, the
    /// leftmost of equals. With none in reach there is no result, and `targetPosition` is (-1, -1).
    static std::optional<DistanceMap> GetPath(int startX, int startY, const ElementTypeMap& elementsMap,
                                              ElementPosition& targetPosition);

    /// The waypoints of the shortest walk off the board, ending at the exit point; none without a route.
    /// The start is left out, and so is the cell of row 0, which the last stretch crosses in a line.
    static std::optional<std::vector<Vector3>>
    CalculatePath(int startX, int startY, const ElementTypeMap& elementsMap, const BoardGeometry& geometry);
};

} // namespace Corvane::Stavoro
