/*
 * Picks the side a canvas scales by from the screen's aspect, again on each frame where a matcher
 * is attached.
 */
#include "framework/ui/ui_utils.h"

#include "platform/scene/camera.h"
#include "platform/services/window.h"
#include "platform/ui/canvas.h"

namespace Corvane::UIUtils {

void MatchSize(CanvasScaler& scaler) {
    scaler.SetMatchWidthOrHeight(IsWideScreen() ? 1 : 0);
}

bool IsWideScreen() {
    return Screen().Aspect() > PHONE_ASPECT;
}

bool IsWideScreen(const Camera& camera) {
    return camera.Aspect() > PHONE_ASPECT;
}

void ScreenSizeMatcher::EachFrame() {
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>()) MatchSize(*scaler);
}

float GetDeviceDiagonalSizeInInches() {
    const float dpi = Screen().Dpi();
    // The pixel diagonal over the density: 1080 by 1920 at 440 dpi is about 2203 / 440, or 5
    // inches.
    return dpi > 0 ? glm::length(Vector2(Screen().Size())) / dpi : 0;
}

} // namespace Corvane::UIUtils
