#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

/// The system's vibrator, in the shape of a phone's service. Any call may throw. Durations are milliseconds;
/// amplitudes run from 1 to `MAX_AMPLITUDE`, with 0 for a pause. A new vibration replaces the current one.
class VibratorBridge {
public:
    static constexpr int MAX_AMPLITUDE = 255;
    static constexpr int NO_REPEAT = -1;

    /// The first API level that has effects with amplitudes.
    static constexpr int EFFECTS_API_LEVEL = 26;

    virtual ~VibratorBridge() = default;

    /// Looks the vibrator up; false when there is none.
    virtual bool Connect() = 0;
    virtual int ApiLevel() const = 0;

    /// From `EFFECTS_API_LEVEL` on. `repeat` is the index of the step to loop back to.
    virtual void VibrateOneShot(int64_t duration, int amplitude) = 0;
    virtual void VibrateWaveform(const std::vector<int64_t>& durations, const std::vector<int>& amplitudes,
                                 int repeat) = 0;

    /// For older systems, which have one strength. The durations are off and on in turn.
    virtual void Vibrate(int64_t duration) = 0;
    virtual void Vibrate(const std::vector<int64_t>& durations, int repeat) = 0;
};

} // namespace Platform
