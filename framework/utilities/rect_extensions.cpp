/*
 * Reads and writes single parts of a rectangle's placement, and scrolls a view's content to a
 * target. The snapping functions form a chain: the bottom variant adds its extra offset and calls
 * the top one, which passes the target's position on to the general snap, where the content is
 * finally moved.
 */
#include "framework/utilities/rect_extensions.h"

namespace Corvane {
inline namespace CoreExtensions {

Vector3 AnchoredPosition3D(const RectTransform& rect) {
    return {rect.AnchoredPosition(), rect.LocalPosition().z};
}

void SetAnchoredPosition3D(RectTransform& rect, Vector3 position) {
    // Z is reachable only through the local position, so the present X and Y are handed back with
    // it; the anchored position then sets X and Y.
    rect.SetLocalPosition({Vector2(rect.LocalPosition()), position.z});
    rect.SetAnchoredPosition(Vector2(position));
}

void SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

float GetAnchoredPositionX(const RectTransform& rect) {
    return rect.AnchoredPosition().x;
}

float GetWidth(const RectTransform& rect) {
    return rect.Size().x;
}

void SetWidth(RectTransform& rect, float width) {
    rect.SetSize(HORIZONTAL, width);
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color = graphic.color.WithAlpha(alpha);
}

void SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Vector2 SnapPosition(const ScrollRect& scrollRect, Vector3 target, Vector2 offset) {
    const RectTransform& viewport = scrollRect.Viewport();
    const Vector2 content(viewport.InverseTransformPoint(scrollRect.content->Position()));
    // Both points are in the viewport's space, so their difference is how far the content must
    // stand from the target. With the content at Y 0, a target at -300 and no offset, the anchored
    // Y becomes 300.
    const Vector2 snapped = content - (Vector2(viewport.InverseTransformPoint(target)) + offset);
    const Vector2 present = scrollRect.content->AnchoredPosition();
    return {scrollRect.horizontal ? snapped.x : present.x, scrollRect.vertical ? snapped.y : present.y};
}

float BottomSnapOffset(const ScrollRect& scrollRect, const RectTransform& target) {
    // A viewport 800 high and a target 100 high give 400 + 100 = 500.
    return scrollRect.Viewport().Size().y / 2 + target.Size().y;
}

void SnapToTarget(ScrollRect& scrollRect, Vector3 target, Vector2 offset) {
    // Stopped before the content is placed, so that a scroll still under way does not carry it off
    // again.
    scrollRect.StopMovement();
    scrollRect.content->SetAnchoredPosition(SnapPosition(scrollRect, target, offset));
}

void SnapTargetTop(ScrollRect& scrollRect, const RectTransform& target, Vector2 offset) {
    SnapToTarget(scrollRect, target.Position(), offset);
}

void SnapTargetBottom(ScrollRect& scrollRect, const RectTransform& target, Vector2 offset) {
    SnapTargetTop(scrollRect, target, {offset.x, offset.y + BottomSnapOffset(scrollRect, target)});
}

bool IsTargetHigherThanViewport(const ScrollRect& scrollRect, const RectTransform& target) {
    // The comparison is strict, so a target flush with the viewport's edge does not count as
    // sticking out.
    return target.WorldBounds().Max().y > scrollRect.Viewport().WorldBounds().Max().y;
}

bool IsTargetLowerThanViewport(const ScrollRect& scrollRect, const RectTransform& target) {
    return target.WorldBounds().Min().y < scrollRect.Viewport().WorldBounds().Min().y;
}

} // namespace CoreExtensions
} // namespace Corvane
