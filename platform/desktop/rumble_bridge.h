#pragma once

#include "platform/services/vibrator_bridge.h"

#include <memory>
#include <thread>

namespace Platform {

/// Vibrates the first game controller that can rumble, if one is plugged in at start-up.
class RumbleBridge final : public VibratorBridge {
public:
    RumbleBridge();
    ~RumbleBridge() override;

    bool Connect() override;
    int ApiLevel() const override { return EFFECTS_API_LEVEL; }

    void VibrateOneShot(int64_t duration, int amplitude) override;
    void VibrateWaveform(const std::vector<int64_t>& durations, const std::vector<int>& amplitudes,
                         int repeat) override;
    void Vibrate(int64_t duration) override;
    void Vibrate(const std::vector<int64_t>& durations, int repeat) override;

private:
    class Controller;

    std::unique_ptr<Controller> controller;

    /// Steps through a waveform. Declared last, so that it is joined before the controller closes.
    std::jthread sequencer;
};

} // namespace Platform
