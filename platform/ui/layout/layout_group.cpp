/*
 * Turns a group's settings and its children's wishes into a start and a size per child, one axis
 * at a time, and writes them to the child rectangles. Arrange drives it: the subclass fills in the
 * plan, which is compared with the one last applied on that axis, and an unchanged plan is dropped
 * unless forced. Plans count from the left or the top, and only Arrange converts them to anchored
 * positions. Measure answers the same questions upwards, for a parent group.
 */
#include "platform/ui/layout/layout_group.h"

namespace Platform {
namespace {

constexpr Vector2 TOP_LEFT{0, 1};

/// Lets a cell that fits but for rounding count as fitting.
constexpr float FIT_TOLERANCE = 0.01f;

int DivideRoundingUp(int count, int perGroup) {
    return (count + perGroup - 1) / perGroup;
}

} // namespace

void LayoutGroup::Arrange(RectAxis axis, bool isForced) {
    planned.clear();
    Plan(axis, planned);
    if (!isForced && planned == applied[axis]) return;
    applied[axis] = planned;

    for (const auto& [child, start, size] : planned) {
        // Moving the anchors together changes the size of a stretched child, so the old size is
        // put back first. Only then is this axis overwritten, which leaves the other one as it
        // was.
        const Vector2 oldSize = child->Size();
        child->SetAnchors(TOP_LEFT, TOP_LEFT);
        child->SetSize(oldSize);
        child->SetSize(axis, size);

        Vector2 position = child->AnchoredPosition();
        const float pivot = child->Pivot()[axis];
        // The position is that of the pivot, and Y points up. With start 10, size 40 and pivot
        // 0.25 this gives 10 + 10 = 20 across, but -10 - 30 = -40 down.
        position[axis] = axis == HORIZONTAL ? start + size * pivot : -start - size * (1 - pivot);
        child->SetAnchoredPosition(position);
    }
}

const std::vector<RectTransform*>& LayoutGroup::Members() const {
    // Each call refills the one shared buffer, so a loop over the result must not call this again
    // on the same group.
    members.clear();
    for (RectTransform* child : GetRectTransform().ChildRects()) {
        const LayoutElement* element = child->Parts().layoutElement;
        const bool isIgnored = element && element->IsEnabled() && element->ignoreLayout;
        if (child->Object().ActiveSelf() && !isIgnored) members.push_back(child);
    }
    return members;
}

float LayoutGroup::PaddingAlong(RectAxis axis) const {
    return axis == HORIZONTAL ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::InnerSize(RectAxis axis) const {
    return GetRectTransform().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(RectAxis axis, float size) const {
    // With 200 across, padding of 10 on both sides and a size of 100, centring gives 10 + 80 * 0.5
    // = 50. A size beyond the inner one makes the spare room negative and can start before the
    // padding.
    return (axis == HORIZONTAL ? padding.left : padding.top) + (InnerSize(axis) - size) * Alignment(axis);
}

float LayoutGroup::Alignment(RectAxis axis) const {
    return axis == HORIZONTAL ? childAlignment.x : 1 - childAlignment.y;
}

LayoutSize LinearLayoutGroup::Measure(RectAxis axis) const {
    const auto& children = Members();
    LayoutSize total;
    for (const RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        const auto combine = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    // Without children the unsigned count minus one would wrap to a huge number.
    const bool hasGaps = axis == mainAxis && !children.empty();
    const float fixed = PaddingAlong(axis) + (hasGaps ? spacing * float(children.size() - 1) : 0);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, RectAxis axis) const {
    const float own = child.Size()[axis];
    // An uncontrolled child reports its current size as both minimum and preferred, so it cannot
    // be squeezed. Forced expansion still widens its cell, not the child.
    LayoutSize size = Controls(axis) ? Layout::Measure(child, axis) : LayoutSize{own, own};
    if (axis == HORIZONTAL ? childForceExpandWidth : childForceExpandHeight)
        size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

void LinearLayoutGroup::Plan(RectAxis axis, std::vector<Place>& places) const {
    if (axis == mainAxis)
        PlanAlong(places);
    else
        PlanAcross(axis, places);
}

void LinearLayoutGroup::PlanAlong(std::vector<Place>& places) const {
    // Each child gets its minimum, then all grow alike towards their preferred sizes, and what room is
    // still spare goes to the flexible ones.
    const LayoutSize total = Measure(mainAxis);
    // The full size, not the inner one, because the totals from Measure already include padding
    // and gaps.
    const float room = GetRectTransform().Size()[mainAxis];
    const float growth = InverseLerp(total.min, total.preferred, room);
    // With 300 of room, 200 preferred and weights 1 and 3, each unit of weight is worth 25, so the
    // children gain 25 and 75.
    const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, growth) + perWeight * total.flexible;

    // What does not fit runs off the far end, so that the first child stays in view.
    float start = AlignedStart(mainAxis, std::min(used, room) - PaddingAlong(mainAxis));
    const auto& children = Members();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[reverseArrangement ? children.size() - 1 - i : i];
        const LayoutSize asked = MeasureChild(*child, mainAxis);
        const float cell = Lerp(asked.min, asked.preferred, growth) + asked.flexible * perWeight;
        const float size = Controls(mainAxis) ? cell : asked.preferred;
        // A child smaller than its cell is aligned inside it, while the next start advances by the
        // whole cell.
        places.push_back({child, start + (cell - size) * Alignment(mainAxis), size});
        start += cell + spacing;
    }
}

void LinearLayoutGroup::PlanAcross(RectAxis axis, std::vector<Place>& places) const {
    for (RectTransform* child : Members()) {
        const LayoutSize asked = MeasureChild(*child, axis);
        const bool fills = Controls(axis) && asked.flexible > 0;
        const float room = InnerSize(axis);
        // The minimum wins over the room: an uncontrolled child of 120 in a room of 100 stays 120.
        const float size = std::max(asked.min, fills ? room : std::min(room, asked.preferred));
        places.push_back({child, AlignedStart(axis, size), size});
    }
}

LayoutSize GridLayoutGroup::Measure(RectAxis axis) const {
    const float size = PaddingAlong(axis) + Span(axis, CellCounts()[axis]);
    return {size, size};
}

void GridLayoutGroup::Plan(RectAxis axis, std::vector<Place>& places) const {
    const Vector2Int counts = CellCounts();
    const float first = AlignedStart(axis, Span(axis, counts[axis]));
    for (int index = 0; RectTransform * child : Members()) {
        const Vector2Int cell = rowCount > 0 ? Vector2Int(index / counts.y, index % counts.y)
                                             : Vector2Int(index % counts.x, index / counts.x);
        places.push_back({child, first + float(cell[axis]) * (cellSize + spacing)[axis], cellSize[axis]});
        ++index;
    }
}

Vector2Int GridLayoutGroup::CellCounts() const {
    const int cells = static_cast<int>(Members().size());
    // Leaves early because the clamp below needs an upper bound of at least 1.
    if (cells == 0) return {0, 0};
    if (rowCount > 0) return {DivideRoundingUp(cells, rowCount), std::min(cells, rowCount)};

    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // The last column needs no gap after it, hence the added spacing: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. This reads the current width, so rows are right only
    // once the width is settled.
    const int fitting = static_cast<int>((InnerSize(HORIZONTAL) + spacing.x + FIT_TOLERANCE) / pitch);
    const int columns = std::clamp(columnCount > 0 ? columnCount : fitting, 1, cells);
    return {columns, DivideRoundingUp(cells, columns)};
}

float GridLayoutGroup::Span(RectAxis axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

} // namespace Platform
