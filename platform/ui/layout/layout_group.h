#pragma once

#include "platform/ui/layout/layout.h"

#include <array>
#include <vector>

namespace Platform {

/// Places its active children, from the top left. It moves them only when their places change, so a child
/// may be animated away from its place in between.
class LayoutGroup : public LayoutController {
public:
    Insets padding;

    /// Where the children sit in spare room: (0, 0) is the bottom left, (1, 1) the top right.
    Vector2 childAlignment{0.5f, 0.5f};

    virtual LayoutSize Measure(RectAxis axis) const = 0;
    void Arrange(RectAxis axis, bool isForced) final;

protected:
    /// A child's stretch of one axis, measured from the left or from the top.
    struct Place {
        Ref<RectTransform> child; ///< A new child at an old address must not pass for the old one.
        float start;
        float size;

        bool operator==(const Place&) const = default;
    };

    /// Appends a place for each of `Members()`.
    virtual void Plan(RectAxis axis, std::vector<Place>& places) const = 0;

    /// The children that take part. Good until the next call.
    const std::vector<RectTransform*>& Members() const;
    float PaddingAlong(RectAxis axis) const;
    float InnerSize(RectAxis axis) const;

    /// Where something of that size starts when it is aligned within the padding.
    float AlignedStart(RectAxis axis, float size) const;

    /// `childAlignment`, counted from the left or from the top.
    float Alignment(RectAxis axis) const;

private:
    mutable std::vector<RectTransform*> members;
    std::vector<Place> planned;
    std::array<std::vector<Place>, 2> applied;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool reverseArrangement = false;

    /// Whether the group sizes the children by what they ask for; otherwise they keep their own sizes.
    bool childControlWidth = false;
    bool childControlHeight = false;

    /// Whether every child takes a share of the spare room.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    LayoutSize Measure(RectAxis axis) const override;

protected:
    explicit LinearLayoutGroup(RectAxis direction) : mainAxis(direction) {}

private:
    void Plan(RectAxis axis, std::vector<Place>& places) const override;
    void PlanAlong(std::vector<Place>& places) const;
    void PlanAcross(RectAxis axis, std::vector<Place>& places) const;
    bool Controls(RectAxis axis) const { return axis == HORIZONTAL ? childControlWidth : childControlHeight; }
    LayoutSize MeasureChild(const RectTransform& child, RectAxis axis) const;

    RectAxis mainAxis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(HORIZONTAL) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(VERTICAL) {}
};

/// Equal cells, filled row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;

    /// 0 for as many as fit the width.
    int columnCount = 0;

    /// Above 0, the grid has this many rows instead and is filled column by column.
    int rowCount = 0;

    LayoutSize Measure(RectAxis axis) const override;

private:
    void Plan(RectAxis axis, std::vector<Place>& places) const override;

    /// The columns and rows in use.
    Vector2Int CellCounts() const;
    float Span(RectAxis axis, int cells) const;
};

} // namespace Platform
