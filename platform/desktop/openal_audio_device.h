#pragma once

#include "platform/services/audio_device.h"

#include <memory>
#include <vector>

namespace Platform {

/// Sound through OpenAL Soft. The library has one current context, so one device exists at a time.
class OpenAlAudioDevice final : public AudioDevice {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 48'000;

    struct StereoSample {
        float left = 0;
        float right = 0;
    };

    /// The system's default output. Null, after one line in the log, when the machine has none.
    static std::shared_ptr<OpenAlAudioDevice> Open();

    /// A device with no speakers, whose time moves only with `Render`. Null when it cannot be had.
    static std::shared_ptr<OpenAlAudioDevice> OpenLoopback();

    ~OpenAlAudioDevice() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetPaused(bool paused) override;

    /// The next stretch of a loopback device's mix.
    std::vector<StereoSample> Render(double seconds);

private:
    struct Mixer;

    explicit OpenAlAudioDevice(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> mixer;
};

} // namespace Platform
