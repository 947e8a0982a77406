#pragma once

#include "framework/common.h"
#include "platform/ui/rect_transform.h"

#include <vector>

namespace Corvane {

/// Keeps rectangles clear of notches and of the banner, by anchoring them within their full-screen parents.
struct NotchSaveArea {
    /// In pixels.
    static constexpr float BANNER_HEIGHT = 90;

    std::vector<Ref<RectTransform>> safePanels;
    bool conformX = true;
    bool conformY = true;

    /// Whether to leave a strip for a banner at the bottom. After its answer changes, force a refresh.
    std::function<bool()> keepsBannerStrip;

    /// Makes these the settings in force and fits everything registered so far.
    void Init() const;

    /// The rectangle is kept fitted for as long as it exists.
    static void RegisterRectTransform(Ref<RectTransform> rectTransform);

    /// Unforced, it acts only if the screen or its safe area has changed.
    static void Refresh(bool forceRefresh = false);

    /// In pixels, what the registered rectangles are fitted into: the screen's safe area less the banner's
    /// strip, as of the last refresh; the whole screen before the first.
    static Rect FittedArea();
};

} // namespace Corvane
