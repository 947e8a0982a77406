/*
 * Plays clips through OpenAL Soft, on the system's output or on a loopback device that is mixed on
 * request. `Mixer` owns the device, the context, one buffer per clip name and the set of live
 * sources. `Play` wraps a new source in a voice that enters itself in that set and leaves it when
 * destroyed, which is how `SetPaused` reaches every sound. Voices refer to the mixer's set, so
 * they must be gone before the device is.
 */
#include "platform/desktop/openal_audio_device.h"

#include "platform/core/log.h"
#include "platform/scene/audio/audio_clip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace Platform {
namespace {

/// Stereo speakers stand 30 degrees to either side; a source further round is no further panned.
constexpr float FULL_PAN_ANGLE = std::numbers::pi_v<float> / 6;

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, std::set<ALuint>& liveSources) : source(source), liveSources(liveSources) {
        liveSources.insert(source);
    }

    ~OpenAlVoice() override {
        // Left in the set, a deleted source would still be paused and played by `SetPaused`.
        liveSources.erase(source);
        alDeleteSources(1, &source);
    }

    void Update(const VoiceSettings& settings) override {
        // `applied` starts empty, so the first call always goes through; after that, unchanged
        // settings cost no library calls.
        if (applied == settings) return;
        applied = settings;
        const float angle = settings.pan * FULL_PAN_ANGLE;
        alSourcef(source, AL_GAIN, settings.volume);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop);
        // Puts the source on a unit circle round the listener, who looks along negative z. Pan 0
        // gives (0, 0, -1), straight ahead; pan 1 gives 30 degrees, about (0.5, 0, -0.87), to the
        // right.
        alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Paused and not yet started sources count as playing, so a voice begun during a pause is
        // not taken for a finished one.
        return state != AL_STOPPED;
    }

private:
    ALuint source;
    std::set<ALuint>& liveSources;
    std::optional<VoiceSettings> applied;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA and OpenAL print a page of complaints; our one line says it all.
void QuietenLibraries() {
    // Without replacing, so a log level already set in the environment still holds.
    setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
    snd_lib_error_set_handler(IgnoreAlsaError);
}

} // namespace

/// The library's handles, released in the order it needs.
struct OpenAlAudioDevice::Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> buffersByClip;
    std::set<ALuint> liveSources;
    bool isPaused = false;

    /// Takes the device over. Null when there is none or it cannot mix.
    static std::unique_ptr<Mixer> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto mixer = std::make_unique<Mixer>();
        // Stored at once, so that a failure below closes the device through the destructor.
        mixer->device = device;
        mixer->context = alcCreateContext(device, attributes);
        if (!mixer->context || !alcMakeContextCurrent(mixer->context)) return nullptr;
        // Loudness then comes from the gain alone, and a position sets only the direction.
        alDistanceModel(AL_NONE);
        return mixer;
    }

    // Buffers are deleted while the context is still current, and a buffer still attached to a
    // source cannot be deleted. The context must stop being current before it is destroyed, and
    // the device closes last.
    ~Mixer() {
        for (const auto& [name, buffer] : buffersByClip) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // A new entry starts at 0, which is no valid buffer name, so 0 means not loaded yet. Clips
        // are told apart by name alone: a second clip with the same name plays the first one's
        // samples.
        ALuint& buffer = buffersByClip[clip.name];
        if (buffer) return buffer;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
        return buffer;
    }
};

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<Mixer> mixer) : mixer(std::move(mixer)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() = default;

std::shared_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    QuietenLibraries();
    // The sounds are mixed for speakers: filtering them for headphones would only colour them.
    constexpr ALCint ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto mixer = Mixer::Start(alcOpenDevice(nullptr), ATTRIBUTES);
    if (!mixer) {
        Log::Info("No sound device: playing silently");
        return nullptr;
    }
    // The constructor is private, so `make_shared` could not call it.
    return std::shared_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(mixer)));
}

std::shared_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback() {
    QuietenLibraries();
    // Stereo floats match the two fields of `StereoSample`, which `Render` has filled directly.
    constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LOOPBACK_SAMPLE_RATE,
                                     0};
    auto mixer = Mixer::Start(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
    return std::shared_ptr<OpenAlAudioDevice>(mixer ? new OpenAlAudioDevice(std::move(mixer)) : nullptr);
}

std::unique_ptr<Voice> OpenAlAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL gives no source when it has run out, and the caller gets null.
    if (!source) return nullptr;

    auto voice = std::make_unique<OpenAlVoice>(source, mixer->liveSources);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(mixer->BufferOf(clip)));
    voice->Update(settings);
    // During a pause the source keeps its initial state, which `SetPaused(false)` recognises and
    // starts.
    if (!mixer->isPaused) alSourcePlay(source);
    return voice;
}

void OpenAlAudioDevice::SetPaused(bool paused) {
    mixer->isPaused = paused;
    for (const ALuint source : mixer->liveSources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Pausing a source that has not started or has finished does nothing, so no check is
        // needed.
        if (paused) alSourcePause(source);
        // Playing a source that has finished, or is playing, would start it again.
        else if (state == AL_PAUSED || state == AL_INITIAL)
            alSourcePlay(source);
    }
}

// Counts stereo pairs, not single values: 0.5 seconds gives 24,000 entries. Each call moves the
// loopback device's time on by that much.
std::vector<OpenAlAudioDevice::StereoSample> OpenAlAudioDevice::Render(double seconds) {
    std::vector<StereoSample> mix(static_cast<size_t>(std::lround(seconds * LOOPBACK_SAMPLE_RATE)));
    alcRenderSamplesSOFT(mixer->device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

} // namespace Platform
