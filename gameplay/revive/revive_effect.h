#pragma once

#include "framework/common.h"
#include "gameplay/levels/element_position.h"

#include <vector>

namespace Corvane::Stavoro {
class BaseCharacterBehavior;
}

/// Sends passengers from the dock area back to the cells they came from: after a revive, and when one
/// reaches the end of its route to find the dock filled meanwhile. A cell that a spawner has refilled is
/// first handed back to that spawner, and a cell whose ordinary route is closed is left by a route that
/// may cross anything.
class ReviveEffect {
public:
    /// Takes up to `count` passengers out of the dock, last slots first, and walks each back to its cell,
    /// where it is placed on arrival. `callback`, if any, runs once the last one stands on its cell, or at
    /// once when the dock is empty.
    static void ReturnToMap(int count, Corvane::SimpleCallback callback = {});

    /// Places the passenger on its cell at once, so that the board counts it there, and then walks it
    /// there; it cannot be tapped until it has arrived.
    static void RevertBackCharacter(Corvane::BaseCharacterBehavior& character);

    /// A route from the cell to the exit row that may cross every cell, the start excluded; passengers cost
    /// more to cross than anything else. Empty for a start in the exit row.
    static std::vector<Corvane::Vector3> CalculateCustomSimplePath(int startX, int startY);

    /// From the dock onto the cell: the route off the board from the cell, the other way round, then the
    /// cell itself. A cell closed in since its passenger left is reached by the route that crosses anything.
    static std::vector<Corvane::Vector3> WalkBackTo(Corvane::ElementPosition cell);

    /// When a spawner has released a passenger onto the cell, it takes that passenger back.
    static void ReturnElementToSpawnerIfFound(Corvane::ElementPosition position);
};
