#pragma once

// What sliders and scrollbars share: a part that moves along its parent, the track. Fractions run in the
// direction of the value.

#include "platform/ui/canvas.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

/// Anchors the part to a stretch of its track.
inline void SpanTrack(RectTransform& part, SlideDirection direction, float from, float to) {
    const RectAxis axis = AxisOf(direction);
    Vector2 min{0}, max{1};
    min[axis] = std::min(Oriented(direction, from), Oriented(direction, to));
    max[axis] = std::max(Oriented(direction, from), Oriented(direction, to));
    part.SetAnchors(min, max);
}

/// How far along the part's track a point of the screen is; beyond its ends, below 0 or above 1.
inline std::optional<float> FractionAlongTrack(const RectTransform* part, SlideDirection direction,
                                               Vector2 screenPoint) {
    const RectTransform* track = part ? part->ParentRect() : nullptr;
    const auto local = track ? ScreenPointToLocal(*track, screenPoint) : std::nullopt;
    const RectAxis axis = AxisOf(direction);
    if (!local || track->Size()[axis] <= 0) return std::nullopt;
    return Oriented(direction, (*local - track->GetRect().Min())[axis] / track->Size()[axis]);
}

} // namespace Platform
