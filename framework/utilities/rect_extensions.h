#pragma once

#include "framework/common.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/graphic.h"

namespace Corvane {

/// Small operations on rectangles and scroll views.
inline namespace CoreExtensions {

/// The rectangle's own width, whatever its anchors.
float GetWidth(const RectTransform& rect);
void SetWidth(RectTransform& rect, float width);

/// Keeps the graphic's red, green and blue.
void SetAlpha(Graphic& graphic, float alpha);

/// The anchored position, with the local position's Z.
Vector3 AnchoredPosition3D(const RectTransform& rect);
void SetAnchoredPosition3D(RectTransform& rect, Vector3 position);
void SetAnchoredPositionX(RectTransform& rect, float x);
float GetAnchoredPositionX(const RectTransform& rect);
void SetAnchoredPositionY(RectTransform& rect, float y);

/// The content's anchored position that brings a world point, moved by `offset` in the viewport's units,
/// to where the content's pivot rests. An axis that does not scroll keeps its place.
Vector2 SnapPosition(const ScrollRect& scrollRect, Vector3 target, Vector2 offset);

/// How far above `target` to aim so that it comes to rest low in the viewport.
float BottomSnapOffset(const ScrollRect& scrollRect, const RectTransform& target);

void SnapToTarget(ScrollRect& scrollRect, Vector3 target, Vector2 offset = {});
void SnapTargetTop(ScrollRect& scrollRect, const RectTransform& target, Vector2 offset = {});
void SnapTargetBottom(ScrollRect& scrollRect, const RectTransform& target, Vector2 offset = {});

/// Whether any of the target sticks out of the viewport on that side.
bool IsTargetHigherThanViewport(const ScrollRect& scrollRect, const RectTransform& target);
bool IsTargetLowerThanViewport(const ScrollRect& scrollRect, const RectTransform& target);

} // namespace CoreExtensions
} // namespace Corvane
