/*
 * Applies the sleep timeout and picks the target frame rate from the display or the default.
 */
#include "framework/startup/screen_settings.h"

namespace Corvane {

void ScreenSettings::CreateComponent() {
    Screen().SetSleepTimeout(sleepTimeout);

    const RefreshRate rate = Screen().GetRefreshRate();
    // The rate is a fraction: 60000/1001 is about 59.94 and rounds to 60. A zero in either part
    // selects the default.
    const bool followsDisplay = setFrameRateAutomatically && rate.numerator != 0 && rate.denominator != 0;
    Screen().SetTargetFrameRate(followsDisplay ? RoundToInt(double(rate.numerator) / rate.denominator)
                                               : int(defaultFrameRate));
}

} // namespace Corvane
