/*
 * Computes the neighbours, hash and text of a board cell from its two coordinates alone.
 */
#include "gameplay/levels/element_position.h"

#include <fmt/core.h>

namespace Corvane::Stavoro {

std::array<ElementPosition, 4> ElementPosition::GetNeighbors() const {
    return {*this + GetOffset(Direction::Forward), *this + GetOffset(Direction::Right),
            *this + GetOffset(Direction::Back), *this + GetOffset(Direction::Left)};
}

int ElementPosition::Hash() const {
    // Unsigned sums wrap instead of overflowing, so off-board cells hash too: (3:0) gives 6, (2:1)
    // gives 7 and (0:-1) gives -1.
    const uint32_t sum = static_cast<uint32_t>(x) + static_cast<uint32_t>(y);
    const int32_t triangle = static_cast<int32_t>(sum * (sum + 1)) / 2;
    return static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(triangle));
}

std::string ElementPosition::ToString() const {
    return fmt::format("({}:{})", x, y);
}

} // namespace Corvane::Stavoro
