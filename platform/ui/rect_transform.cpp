/*
 * Keeps a rectangle's local position and extent in step with its anchors, pivot, anchored position
 * and size delta. The setters store their values and end in Resolve, which recomputes both from
 * the parent's rectangle and goes down to the children only if its own rectangle changed. A local
 * position set directly takes the opposite path and is turned back into an anchored position. The
 * child and component lists are rebuilt on first use after a change.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout_group.h"

#include <stdexcept>

namespace Platform {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    return Of(GameObject::Create<RectTransform>(std::move(name), parent));
}

RectTransform& RectTransform::Of(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw std::logic_error("\"" + object.name + "\" has no RectTransform");
    return *rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vector2 fraction) {
    pivot = fraction;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    Resolve();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    sizeDelta = delta;
    Resolve();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // The inverse of OffsetMin. Offsets 10 and -10 with a centred pivot give a size delta of -20
    // and a position of 10 - 10 = 0.
    anchoredPosition = min + sizeDelta * pivot;
    Resolve();
}

void RectTransform::Stretch(Insets margins) {
    // The anchors are written directly so that SetOffsets resolves once, with all values in place.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void RectTransform::SetSize(Vector2 size) {
    // Takes off what the anchors already span: in a parent of 400 with anchors 0.25 and 0.75, a
    // size of 150 needs a delta of -50.
    SetSizeDelta(size - ParentArea().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetSize(RectAxis axis, float size) {
    sizeDelta[axis] = size - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    Resolve();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(Quad::CornersOf(rect), corners.begin(), [this](Vector2 corner) {
        return TransformPoint({corner, 0});
    });
    return corners;
}

Rect RectTransform::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starting from a corner rather than from zero keeps the world origin out of the box.
    Vector3 min = corners[0], max = corners[0];
    for (const Vector3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

const std::vector<RectTransform*>& RectTransform::ChildRects() const {
    if (!std::exchange(areChildRectsStale, false)) return childRects;
    childRects.clear();
    for (Transform* child : Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRects.push_back(childRect);
    return childRects;
}

const UIParts& RectTransform::Parts() const {
    if (!std::exchange(arePartsStale, false)) return parts;
    parts = {
        .canvas = GetComponent<Canvas>(),
        .raycaster = GetComponent<GraphicRaycaster>(),
        .group = GetComponent<CanvasGroup>(),
        .mask = GetComponent<RectMask>(),
        .graphic = GetComponent<Graphic>(),
        .control = GetComponent<Selectable>(),
        .layoutElement = GetComponent<LayoutElement>(),
        .layoutGroup = GetComponent<LayoutGroup>(),
        .layoutControllers = Object().GetComponents<LayoutController>(),
    };
    // The group is itself a controller and so is already in the list; it is moved to the end.
    // Without a group nothing is erased, and no null is added.
    if (std::erase(parts.layoutControllers, parts.layoutGroup) > 0)
        parts.layoutControllers.push_back(parts.layoutGroup);
    return parts;
}

void RectTransform::OnLocalPositionSet() {
    // No Resolve is needed, since the rectangle is relative to the pivot and does not depend on
    // the position.
    anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnParentChanged() {
    parentRect = dynamic_cast<RectTransform*>(Parent());
    Resolve();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    // The pivot picks the point between the anchors; when they coincide it has no effect here.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Resolve() {
    const Vector3 position(AnchorPoint() + anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) PlaceAt(position);

    const Vector2 size = ParentArea().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect resolved{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, not on where it sits, so a mere move stops here. A
    // new pivot shifts the rectangle's corners and does reach them.
    if (std::exchange(rect, resolved) == resolved) return;
    for (RectTransform* child : ChildRects()) child->Resolve();
}

Prefab UIPrefab(std::string name, std::function<void(RectTransform& root)> build) {
    // The root must be created with a RectTransform, or Of would throw before the build function
    // ran.
    return {std::move(name), [build = std::move(build)](GameObject& root) { build(RectTransform::Of(root)); },
            &GameObject::Create<RectTransform>};
}

} // namespace Platform
