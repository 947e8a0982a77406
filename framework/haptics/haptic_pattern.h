#pragma once

#include <string>
#include <vector>

namespace Corvane {

/// A strength of vibration.
struct HapticData {
    float Duration = 0;  ///< Seconds.
    float Intensity = 0; ///< From 0, the weakest that can be felt, to 1.
};

/// One pulse of a pattern.
struct HapticEvent {
    float Intensity = 0;
    float Sharpness = 0; ///< For devices that can vary it.
    float StartTime = 0; ///< Seconds from the pattern's start.
    float Duration = 0;
};

struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern; ///< In time order.
};

} // namespace Corvane
