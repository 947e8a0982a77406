#pragma once

#include "framework/common.h"
#include "platform/ui/rect_transform.h"

namespace Platform {
class Camera;
class CanvasScaler;
} // namespace Platform

namespace Corvane::UIUtils {

/// The shape that the UI is laid out for. Anything wider counts as a tablet.
constexpr float PHONE_ASPECT = 9.0f / 16;

/// Matches the height on a wide screen and the width on any other, so that the whole layout always fits.
void MatchSize(CanvasScaler& scaler);

bool IsWideScreen();
bool IsWideScreen(const Camera& camera);

/// 0 when the screen does not report its density.
float GetDeviceDiagonalSizeInInches();

/// Keeps the scaler of a canvas of its own, such as a popup's, matched as `MatchSize` does, so that its
/// layout fits however the window is shaped and reshaped.
class ScreenSizeMatcher final : public UIComponent {
public:
    void WhenCreated() override { EachFrame(); }
    void EachFrame() override;
};

} // namespace Corvane::UIUtils
