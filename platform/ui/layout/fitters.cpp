/*
 * Resizes rectangles during layout, either to their measured content or to a fixed ratio.
 */
#include "platform/ui/layout/fitters.h"

namespace Platform {

void ContentSizeFitter::Arrange(RectAxis axis, bool) {
    const FitMode mode = axis == HORIZONTAL ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSize size = Layout::Measure(GetRectTransform(), axis);
    GetRectTransform().SetSize(axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

void AspectRatioFitter::Arrange(RectAxis, bool) {
    using enum AspectMode;
    RectTransform& rect = GetRectTransform();
    // Written this way round, the test also turns away a ratio that is not a number.
    if (aspectMode == None || !(aspectRatio > 0)) return;
    if (aspectMode == WidthControlsHeight) return rect.SetSize(VERTICAL, rect.Size().x / aspectRatio);
    if (aspectMode == HeightControlsWidth) return rect.SetSize(HORIZONTAL, rect.Size().y * aspectRatio);
    if (!rect.ParentRect()) return;

    const Vector2 room = rect.ParentRect()->Size();
    const float widthAtFullHeight = room.y * aspectRatio;
    // In a parent of 400 by 300 with a ratio of 2, full height needs a width of 600. Fitting takes
    // 400 by 200, enveloping 600 by 300.
    const float width =
        aspectMode == FitInParent ? std::min(room.x, widthAtFullHeight) : std::max(room.x, widthAtFullHeight);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSize({width, width / aspectRatio});
}

} // namespace Platform
