#pragma once

// Scatters decoration pieces along a box around the board, each clear of those placed before it. The game
// lays out no decorations of its own; a scene that carries pieces calls `Randomize` with the board's box.

#include "gameplay/board/level_controller.h"

#include <vector>

namespace Corvane::Stavoro {

class DecorationElements final : public Component {
public:
    static constexpr float DEPTH = 2.65f;
    static constexpr float NEAREST_DROP = 1;
    static constexpr float FARTHEST_DROP = 4;
    /// A crowded box could keep a piece from ever finding room; after this many draws it takes the last.
    static constexpr int MOST_DRAWS = 64;

    struct Element {
        Ref<Platform::Transform> transform;
        Vector2 size; ///< Half-sizes of the room it keeps around itself.

        Ref<Platform::Transform> Transform() const { return transform; }
        Vector2 Size() const { return size; }

        /// Whether the position lies within its room.
        bool IsPositionInRange(Vector3 position) const;
    };

    std::vector<Element> elements;

    void Randomize(const BoardBounds& bounds);
};

} // namespace Corvane::Stavoro
