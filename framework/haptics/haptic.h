#pragma once

#include "framework/common.h"
#include "framework/haptics/haptic_pattern.h"
#include "platform/core/event.h"

namespace Corvane {

/// Vibration, with the player's switch for it. Before `Init`, and without a vibrator, nothing plays.
class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
    static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
    static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};
    static const HapticPattern PATTERN_LIGHT;

    /// Needs the save to be loaded.
    static void Init();
    static bool IsInitialized();

    static void EnableVerboseLogging();
    static bool VerboseLogging();

    static bool IsActive();
    static void SetActive(bool active);
    static Event<bool>& StateChanged();

    static void Play(HapticData data) { Play(data.Duration, data.Intensity); }
    static void Play(float duration, float intensity);

    /// A pattern plays only once it is registered.
    static void Play(const HapticPattern& pattern) { Play(pattern.ID); }
    static void Play(std::string_view patternID);
    static void RegisterPattern(const HapticPattern& pattern);
};

} // namespace Corvane
