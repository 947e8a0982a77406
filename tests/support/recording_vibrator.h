#pragma once

#include "platform/services/vibrator_bridge.h"

#include <string>

namespace Testing {

/// Notes each call as a line of text, such as "oneShot 80 102".
class RecordingVibrator final : public Platform::VibratorBridge {
public:
    bool isPresent = true;
    bool isBroken = false; ///< Every call then throws.
    int apiLevel = EFFECTS_API_LEVEL;
    std::vector<std::string> calls;

    bool Connect() override;
    int ApiLevel() const override { return apiLevel; }
    void VibrateOneShot(int64_t duration, int amplitude) override;
    void VibrateWaveform(const std::vector<int64_t>& durations, const std::vector<int>& amplitudes,
                         int repeat) override;
    void Vibrate(int64_t duration) override;
    void Vibrate(const std::vector<int64_t>& durations, int repeat) override;

private:
    void ThrowIfBroken() const;
    void Record(std::string call);
};

} // namespace Testing
