#pragma once

#include "framework/audio/audio_type.h"
#include "framework/tween/tween_case.h"
#include "platform/scene/audio/audio_source.h"

namespace Corvane {

/// Plays the audio source on its object as looping background music. One is active at a time.
class MusicSource final : public Component {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    /// Comes before everything else. The source's volume at this moment is its level in the mix.
    void Init();
    void Unload();

    /// Takes over from the active source, unless it is the active one.
    void Activate();
    bool IsActive() const;

    void SetAsDefault();
    static void ActivateDefault();

    /// `factor` and `target` are shares of the player's music volume.
    void SetVolume(float factor);
    void Fade(float target, float duration, float delay = 0, SimpleCallback onComplete = {});

    void WhenDestroyed() override { Unload(); }

private:
    void OnVolumeChanged(AudioType type, float volume);

    Ref<AudioSource> audioSource;
    TweenHandle fadeTweenCase;
    float volumeMultiplier = 1;
};

} // namespace Corvane
