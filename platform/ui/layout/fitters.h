#pragma once

#include "platform/ui/layout/layout.h"

namespace Platform {

/// Sizes its rectangle to what the object's text or layout group asks for.
class ContentSizeFitter final : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Arrange(RectAxis axis, bool isForced) override;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter final : public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::FitInParent;
    float aspectRatio = 1;

    void Arrange(RectAxis axis, bool isForced) override;
};

} // namespace Platform
