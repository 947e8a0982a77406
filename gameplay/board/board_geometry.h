#pragma once

#include "gameplay/levels/element_position.h"

namespace Corvane::Stavoro {

/// Where a board's cells are in the world: centred on X = 0, its rows receding from the exit along -Z.
struct BoardGeometry {
    int levelWidth = 0;
    float levelElementSize = 1; ///< The side of a cell.
    float startZ = 4.5f;        ///< The exit-side edge of row 0.
    float posY = 0;

    /// The centre of a cell, on the board or off it.
    Vector3 GetPosition(ElementPosition cell) const {
        const float size = levelElementSize;
        return {size * float(cell.x) - (size * float(levelWidth) / 2 - size / 2), posY,
                startZ - size / 2 - size * float(cell.y)};
    }

    /// Just off the board in front of that column, where every walk off the board ends.
    Vector3 GetExitPoint(int column) const { return GetPosition({column, -1}); }
};

} // namespace Corvane::Stavoro
