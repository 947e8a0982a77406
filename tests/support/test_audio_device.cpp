/*
 * Notes every clip that is played and returns a voice that counts down the clip's length in play
 * time, which stands still during a pause. The voice writes its settings into its entry in
 * `played`, where tests can read them.
 */
#include "tests/support/test_audio_device.h"

#include "platform/scene/audio/audio_clip.h"

#include <algorithm>
#include <utility>

namespace Testing {

class TestAudioDevice::TestVoice final : public Voice {
public:
    TestVoice(TestAudioDevice& device, double length)
        : device(device), settings(device.played.back().latest), secondsLeft(length),
          updatedAt(device.PlayTime()) {}

    void Update(const VoiceSettings& latest) override {
        // The time so far ran at the old pitch, so it is settled before the new settings arrive:
        // with 4 s left, 1 s at pitch 2 leaves 2 s.
        secondsLeft = SecondsLeft();
        updatedAt = device.PlayTime();
        settings = latest;
    }

    bool IsPlaying() const override { return settings.loop || SecondsLeft() > 0; }

private:
    double SecondsLeft() const { return secondsLeft - (device.PlayTime() - updatedAt) * settings.pitch; }

    TestAudioDevice& device;
    // Points into `played`, a deque, whose elements stay in place when others are added at the
    // end.
    VoiceSettings& settings;
    double secondsLeft;
    double updatedAt;
};

int TestAudioDevice::Count(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Sound::clip));
}

std::unique_ptr<Voice> TestAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    // Must come before the voice, which binds to the last entry.
    played.push_back({.clip = clip.name, .started = settings, .latest = settings});
    return std::make_unique<TestVoice>(*this, clip.Length());
}

void TestAudioDevice::SetPaused(bool paused) {
    // A repeated pause must not move pausedAt, or the time between the two calls would count as
    // played.
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused)
        pausedAt = clock->Seconds();
    else
        timePaused += clock->Seconds() - pausedAt;
}

} // namespace Testing
