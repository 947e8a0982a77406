#pragma once

#include <memory>

namespace Platform {

struct AudioClip;

/// How a voice reaches the listener. Distance has already been worked into the volume.
struct VoiceSettings {
    float volume = 1; ///< A linear gain, from 0 to 1.
    float pitch = 1;  ///< The speed of play; above 0.
    float pan = 0;    ///< From -1, wholly left, to 1, wholly right.
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One playing of a clip. Destroying it silences it; it must go before its device does.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Update(const VoiceSettings& settings) = 0;

    /// True until the clip has run out, also while the device is paused.
    virtual bool IsPlaying() const = 0;
};

/// Mixes and plays sound. A launch that is given none is silent and plays the same.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the device has no voice left. The clip must outlive the voice.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) = 0;

    /// While paused, every voice is silent and keeps its place.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Platform
