#pragma once

// Layout runs over every shown canvas each frame, before it is drawn: all widths from the outside in,
// then all heights. So every setting is a plain field, and nothing has to be marked as changed.

#include "platform/ui/rect_transform.h"

#include <optional>

namespace Platform {

/// What an object asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0; ///< Its weight when spare room is shared out.
};

/// Overrides what its object would ask for by itself.
class LayoutElement final : public UIComponent {
public:
    bool ignoreLayout = false;
    std::optional<float> minWidth, preferredWidth, flexibleWidth;
    std::optional<float> minHeight, preferredHeight, flexibleHeight;
};

/// Sizes its own rectangle, or places its children.
class LayoutController : public UIComponent {
public:
    /// With `isForced` it also undoes what others have done since it last had a reason to act.
    virtual void Arrange(RectAxis axis, bool isForced) = 0;
};

class Layout {
public:
    /// What the object's layout group, or else its graphic, asks for, as amended by its `LayoutElement`.
    static LayoutSize Measure(const RectTransform& rect, RectAxis axis);

    /// Lays out the rectangle and what is below it now, shown or not, for code that needs the result.
    static void ForceRebuild(RectTransform& root);

    /// The frame's pass: it leaves out what a disabled canvas hides.
    static void Update(RectTransform& root);
};

} // namespace Platform
