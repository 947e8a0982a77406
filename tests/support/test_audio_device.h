#pragma once

#include "platform/core/clock.h"
#include "platform/services/audio_device.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace Testing {

using namespace Platform;

/// Makes no sound and remembers everything that was played. Its voices run out by the given clock.
class TestAudioDevice final : public AudioDevice {
public:
    struct Sound {
        std::string clip;
        VoiceSettings started;
        VoiceSettings latest;
    };

    explicit TestAudioDevice(std::shared_ptr<const Clock> clock) : clock(std::move(clock)) {}

    /// Oldest first.
    const std::deque<Sound>& Played() const { return played; }

    /// How many times the clip of that name was started.
    int Count(std::string_view clip) const;

    std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetPaused(bool paused) override;

private:
    class TestVoice;

    /// The clock's seconds, less those spent paused.
    double PlayTime() const { return (isPaused ? pausedAt : clock->Seconds()) - timePaused; }

    std::shared_ptr<const Clock> clock;
    std::deque<Sound> played;
    bool isPaused = false;
    double pausedAt = 0;
    double timePaused = 0;
};

} // namespace Testing
