/*
 * Converts the screen's safe area into anchor fractions and writes them to the registered
 * rectangles. The settings in force, the rectangles and the last measurements sit in one launch
 * state that the static functions share. Init and RegisterRectTransform add to the list and force
 * a refresh, and Refresh passes the measured screen to Apply. Until Init has stored settings,
 * Refresh returns early, so a rectangle registered before that waits in the list and is fitted by
 * Init.
 */
#include "framework/ui/notch_save_area.h"

#include "platform/core/launch.h"
#include "platform/services/window.h"

#include <optional>

namespace Corvane {
namespace {

struct SafeAreaState {
    std::optional<NotchSaveArea> notchSaveArea;
    std::vector<Ref<RectTransform>> registeredTransforms;
    Rect lastSafeArea;
    Vector2Int lastScreenSize{0};
    std::optional<Rect> fittedArea;
};

SafeAreaState& State() {
    return Launch::State<SafeAreaState>();
}

void Apply(const NotchSaveArea& settings, Rect area, Vector2 screen) {
    // Widened before the strip is cut, so the banner takes its height even when Y does not
    // conform.
    if (!settings.conformX) area = {0, area.y, screen.x, area.height};
    if (!settings.conformY) area = {area.x, 0, area.width, screen.y};
    if (settings.keepsBannerStrip && settings.keepsBannerStrip()) {
        area.y += NotchSaveArea::BANNER_HEIGHT;
        area.height -= NotchSaveArea::BANNER_HEIGHT;
    }
    if (screen.x < 1 || screen.y < 1) return;

    // On a 1000 by 2000 screen, an area with y 100 and height 1800 becomes 190 and 1710 with the
    // strip, so the anchors run from 0.095 to 0.95 in Y.
    const Vector2 min = area.Min() / screen, max = area.Max() / screen;
    if (std::min({min.x, min.y, max.x, max.y}) < 0) return;
    State().fittedArea = area;

    auto& registered = State().registeredTransforms;
    // A destroyed rectangle leaves a null reference, which the loop below would follow.
    std::erase_if(registered, [](const RectTransform* rect) { return !rect; });
    for (RectTransform* rect : registered) rect->SetAnchors(min, max);
}

} // namespace

void NotchSaveArea::Init() const {
    SafeAreaState& state = State();
    state.notchSaveArea = *this;
    state.registeredTransforms.insert(state.registeredTransforms.end(), safePanels.begin(), safePanels.end());

    // Forced, since a reloaded scene brings new panels to an unchanged screen.
    Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(Ref<RectTransform> rectTransform) {
    State().registeredTransforms.push_back(rectTransform);
    Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    SafeAreaState& state = State();
    if (!state.notchSaveArea) return;

    const Rect safeArea = Screen().SafeArea();
    const Vector2Int size = Screen().Size();
    if (!forceRefresh && safeArea == state.lastSafeArea && size == state.lastScreenSize) return;
    state.lastSafeArea = safeArea;
    state.lastScreenSize = size;
    Apply(*state.notchSaveArea, safeArea, size);
}

Rect NotchSaveArea::FittedArea() {
    if (const std::optional<Rect>& area = State().fittedArea) return *area;
    const Vector2Int size = Screen().Size();
    return {0, 0, float(size.x), float(size.y)};
}

} // namespace Corvane
