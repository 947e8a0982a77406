/*
 * Gives each decoration piece a random spot in a strip below the board's box, drawing again while
 * the spot falls in the room of a piece placed earlier in the list.
 */
#include "gameplay/board/decoration_elements.h"

#include "platform/core/random.h"

#include <algorithm>

namespace Corvane::Stavoro {

bool DecorationElements::Element::IsPositionInRange(Vector3 position) const {
    const Platform::Transform* placed = transform;
    // A piece without a transform takes up no room.
    if (!placed) return false;
    const Vector3 centre = placed->Position();
    return std::abs(position.x - centre.x) <= size.x && std::abs(position.y - centre.y) <= size.y &&
           position.z == centre.z;
}

void DecorationElements::Randomize(const BoardBounds& bounds) {
    const float left = bounds.center.x - bounds.extents.x;
    const float right = bounds.center.x + bounds.extents.x;
    // With a centre of 0 and a half-height of 3 the bottom is -3, so pieces land between -4 and
    // -7.
    const float bottom = bounds.center.y - bounds.extents.y;
    for (size_t index = 0; index < elements.size(); ++index) {
        Platform::Transform* piece = elements[index].transform;
        if (!piece) continue;
        // Only earlier pieces count: later ones still stand where they were before this call and
        // are about to move.
        const auto placedBefore = std::span(elements).first(index);
        Vector3 point;
        for (int draw = 0; draw < MOST_DRAWS; ++draw) {
            point = {Random().Range(left, right), bottom - Random().Range(NEAREST_DROP, FARTHEST_DROP),
                     DEPTH};
            const bool crowded = std::ranges::any_of(
                placedBefore, [&](const Element& other) { return other.IsPositionInRange(point); });
            if (!crowded) break;
        }
        piece->SetPosition(point);
    }
}

} // namespace Corvane::Stavoro
