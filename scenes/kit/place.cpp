/*
 * Turns a `Place` into a rectangle's anchors, size and position; on a stretched axis the anchors
 * span the parent and `anchor` is ignored.
 */
#include "scenes/kit/place.h"

namespace Scenes {

Place Fill(Insets margins) {
    // Left 80 and right 28 give a width 108 less than the parent's, centred 26 to the right.
    return {.size = {-margins.left - margins.right, -margins.top - margins.bottom},
            .at = {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2},
            .stretchX = true,
            .stretchY = true};
}

RectTransform& Node(const Component& parent, std::string name, const Place& place) {
    RectTransform& rect = RectTransform::Create(std::move(name), &parent.GetTransform());
    rect.SetAnchors({place.stretchX ? 0 : place.anchor.x, place.stretchY ? 0 : place.anchor.y},
                    {place.stretchX ? 1 : place.anchor.x, place.stretchY ? 1 : place.anchor.y});
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.at);
    return rect;
}

} // namespace Scenes
