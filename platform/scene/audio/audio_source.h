#pragma once

#include "platform/core/animation_curve.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/game_object.h"
#include "platform/services/audio_device.h"

#include <memory>

namespace Platform {

/// Plays one clip at a time, in real time whatever the time scale, and stops when it is disabled. A new
/// volume or pitch is heard at once, a new clip at the next `Play`, and the rest by the end of the frame.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnCreate = true;

    /// 0 is heard the same everywhere; 1 is heard from where the object stands.
    float spatialBlend = 0;
    float maxDistance = 500;

    /// How widely a 3D sound surrounds the listener, in degrees: 0 is a point, 180 has no direction.
    float spread = 0;

    /// A 3D sound's volume by its distance, as a share of `maxDistance`.
    AnimationCurve rolloffCurve = AnimationCurve::Linear({{0, 1}, {1, 0}});

    /// A linear gain, held between 0 and 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// The speed of play: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    /// Starts the clip from its beginning. Without a clip or a device, or while disabled, nothing plays.
    void Play();
    void Stop() { voice.reset(); }
    bool IsPlaying() const { return voice && voice->IsPlaying(); }

    void WhenCreated() override { isPlayDue = playOnCreate; }
    void WhenEnabled() override;
    void EachLateFrame() override;
    void WhenDisabled() override { Stop(); }

private:
    VoiceSettings Settings() const;
    void UpdateVoice();

    std::unique_ptr<Voice> voice;
    float volume = 1;
    float pitch = 1;
    bool isPlayDue = false;
};

} // namespace Platform
