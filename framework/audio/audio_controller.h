#pragma once

#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_type.h"
#include "platform/core/animation_curve.h"
#include "platform/core/event.h"

namespace Platform {
class AudioListener;
class Transform;
} // namespace Platform

namespace Corvane {

/// How a sound with a position fades with distance; see `AudioSource`.
struct Audio3DSettings {
    float maxDistance = 30;
    float spread = 180;
    AnimationCurve rolloffCurve = AnimationCurve::Linear({{0, 1}, {1, 0}});
};

/// Plays sound effects on a pool of sources that grows as needed, and keeps the player's volumes in the
/// save. Until it is set up, nothing plays.
class AudioController {
public:
    static constexpr int DEFAULT_POOL_SIZE = 4;

    using OnVolumeChangedCallback = std::function<void(AudioType type, float volume)>;

    /// Applies to the sources made from now on, so it comes before `Init`.
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread, AnimationCurve rolloffCurve);

    /// Needs the save. Without clips it logs an error and sets nothing up.
    static void Init(const Corvane::AudioClips* audioClips, int audioSourcesPoolSize = DEFAULT_POOL_SIZE);

    static const Corvane::AudioClips& AudioClips();
    static Platform::AudioListener* AudioListener();

    /// Heard the same everywhere. A null clip logs an error.
    static void PlaySound(const AudioClip* clip, float volumePercentage = 1, float pitch = 1);

    /// Heard from a place in the world.
    static void PlaySound(const AudioClip* clip, Vector3 position, float volumePercentage = 1,
                          float pitch = 1);

    /// Stops every sound effect.
    static void ReleaseSources();

    /// 1 until the player has changed it.
    static float GetVolume(AudioType type);

    /// Also reaches the sounds that are playing, and marks the save.
    static void SetVolume(AudioType type, float volume);

    /// True only at full volume.
    static bool IsAudioTypeActive(AudioType type) { return GetVolume(type) == 1; }
    static Event<AudioType, float>& VolumeChanged();

    /// Has the listener ride on `parent`, until it is reset to the world's origin.
    static void AttachAudioListener(Transform& parent);
    static void ResetAudioLisenerParent();
};

} // namespace Corvane
