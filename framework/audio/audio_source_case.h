#pragma once

#include "framework/audio/audio_type.h"
#include "framework/common.h"
#include "platform/scene/audio/audio_source.h"

namespace Corvane {

/// One source of the audio controller's pool, on an object of its own that outlives scene loads.
class AudioSourceCase {
public:
    AudioSourceCase();

    bool IsPlaying() const { return audioSource->IsPlaying(); }
    AudioSource& Source() const { return *audioSource; }
    GameObject& Object() const { return audioSource->Object(); }

    void Play(const AudioClip* clip, float volumePercentage, AudioType type);

    /// Follows a new volume for `type`, if it is playing a sound of that type.
    void OverrideVolume(AudioType type, float volume);

private:
    Ref<AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1;
};

} // namespace Corvane
