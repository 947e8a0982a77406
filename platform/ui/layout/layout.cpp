/*
 * Runs the layout controllers of a tree of rectangles, parents before children, so that a child is
 * arranged against a size its parent has already settled. Both entry points walk the tree twice,
 * widths then heights, because a height may depend on a finished width. Measure moves nothing; a
 * row or column calls it to learn what a child asks for.
 */
#include "platform/ui/layout/layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout_group.h"

namespace Platform {
namespace {

void ArrangeTree(const RectTransform& rect, RectAxis axis, bool isForced) {
    const UIParts& parts = rect.Parts();
    if (!isForced && parts.canvas && !parts.canvas->IsEnabled()) return;
    for (LayoutController* controller : parts.layoutControllers)
        if (controller->IsEnabled()) controller->Arrange(axis, isForced);
    // Inactive children are skipped even when forced, but the root's own active flag is not looked
    // at.
    for (const RectTransform* child : rect.ChildRects())
        if (child->Object().ActiveSelf()) ArrangeTree(*child, axis, isForced);
}

} // namespace

LayoutSize Layout::Measure(const RectTransform& rect, RectAxis axis) {
    const UIParts& parts = rect.Parts();
    const bool isWidth = axis == HORIZONTAL;
    LayoutSize size;
    if (parts.layoutGroup && parts.layoutGroup->IsEnabled())
        size = parts.layoutGroup->Measure(axis);
    else if (parts.graphic && parts.graphic->IsEnabled())
        size.preferred = isWidth ? parts.graphic->PreferredWidth() : parts.graphic->PreferredHeight();

    if (const LayoutElement* own = parts.layoutElement; own && own->IsEnabled()) {
        size.min = (isWidth ? own->minWidth : own->minHeight).value_or(size.min);
        size.preferred = (isWidth ? own->preferredWidth : own->preferredHeight).value_or(size.preferred);
        size.flexible = (isWidth ? own->flexibleWidth : own->flexibleHeight).value_or(size.flexible);
    }
    // A minimum of 50 with a preferred size of 20 gives 50, so growing from minimum to preferred
    // cannot shrink a child.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::ForceRebuild(RectTransform& root) {
    for (RectAxis axis : {HORIZONTAL, VERTICAL}) ArrangeTree(root, axis, true);
}

void Layout::Update(RectTransform& root) {
    for (RectAxis axis : {HORIZONTAL, VERTICAL}) ArrangeTree(root, axis, false);
}

} // namespace Platform
