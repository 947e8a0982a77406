#pragma once

#include "framework/common.h"
#include "platform/core/enum_names.h"

#include <array>

namespace Corvane::Stavoro {

/// On the board, `Forward` is toward the exit row.
enum class Direction { Forward, Right, Back, Left };
ENUM_NAMES(Direction, Forward, Right, Back, Left);

/// A cell of the board. Columns count from the left and rows from the exit, so row 0 is next to the dock
/// and row -1 is just off the board.
struct ElementPosition {
    int x = 0;
    int y = 0;

    static constexpr ElementPosition GetOffset(Direction direction) {
        constexpr std::array DIRECTION_OFFSET_X{0, 1, 0, -1};
        constexpr std::array DIRECTION_OFFSET_Y{-1, 0, 1, 0};
        const auto index = static_cast<size_t>(direction);
        return {DIRECTION_OFFSET_X.at(index), DIRECTION_OFFSET_Y.at(index)};
    }

    /// Forward, right, back and left, whether or not they are on the board.
    std::array<ElementPosition, 4> GetNeighbors() const;

    /// The Cantor pairing of the coordinates, wrapping at 32 bits.
    int Hash() const;

    /// Reads "(3:0)".
    std::string ToString() const;

    constexpr ElementPosition operator+(ElementPosition other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const ElementPosition&) const = default;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("x", x);
        field("y", y);
    }
};

} // namespace Corvane::Stavoro

template <>
struct std::hash<Corvane::ElementPosition> {
    size_t operator()(Corvane::ElementPosition position) const {
        return static_cast<size_t>(position.Hash());
    }
};
