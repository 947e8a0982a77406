/*
 * Plays sound effects through a pool of sources and holds the live volume of each audio type. Both
 * PlaySound overloads end in one Play function, which takes an idle source or adds one, sets it up
 * afresh and starts it. Volumes come from the save at Init; a later change goes to the playing
 * sources, the dictionary, the save mark and the listeners of the event, in that order. The
 * listener object is made on demand, since it can be lost together with a parent it was attached
 * to.
 */
#include "framework/audio/audio_controller.h"

#include "framework/audio/audio_save.h"
#include "framework/audio/audio_source_case.h"
#include "framework/save/save_controller.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/audio/audio_listener.h"

#include <map>

namespace Corvane {
namespace {

struct AudioState {
    bool isInitialised = false;
    AudioClips audioClips;
    std::vector<AudioSourceCase> audioSourcesPool;
    Ref<AudioListener> audioListener;
    Audio3DSettings settings3D;
    std::map<AudioType, float> volumeDictionary;
    Event<AudioType, float> volumeChanged;
};

AudioState& State() {
    return Launch::State<AudioState>();
}

void CreateListener() {
    GameObject& object = GameObject::Create("[AUDIO LISTENER]");
    object.KeepAcrossScenes();
    State().audioListener = object.AddComponent<AudioListener>();
}

// Copies the 3D settings into the new source, so later changes to them do not reach it. The
// returned reference points into a vector and holds only until the pool grows again.
AudioSourceCase& CreateAudioSource() {
    AudioSourceCase& created = State().audioSourcesPool.emplace_back();
    const Audio3DSettings& settings = State().settings3D;
    created.Source().maxDistance = settings.maxDistance;
    created.Source().spread = settings.spread;
    created.Source().rolloffCurve = settings.rolloffCurve;
    return created;
}

// Takes the first idle source, and grows the pool if there is none: with four sources all busy, a
// fifth sound adds a fifth source, which then stays for reuse.
AudioSourceCase& GetAudioSource() {
    for (AudioSourceCase& sourceCase : State().audioSourcesPool)
        if (!sourceCase.IsPlaying()) return sourceCase;
    return CreateAudioSource();
}

/// With no position the sound is 2D.
void Play(const AudioClip* clip, const Vector3* position, float volumePercentage, float pitch) {
    // Checked before the set-up test, so a null clip is logged even while the controller is not
    // running yet.
    if (!clip) return Log::Error("[AudioController]: Audio clip is null");
    if (!State().isInitialised) return;

    AudioSourceCase& sourceCase = GetAudioSource();
    if (position) sourceCase.Object().GetTransform().SetPosition(*position);
    // Blend and pitch are set on every play because the source may still carry those of its last
    // sound. A stale position does no harm to a 2D sound, whose blend is 0.
    sourceCase.Source().spatialBlend = position ? 1 : 0;
    sourceCase.Source().SetPitch(pitch);
    sourceCase.Play(clip, volumePercentage, AudioType::Sound);
}

} // namespace

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     AnimationCurve rolloffCurve) {
    State().settings3D = {maxDistance, spread, std::move(rolloffCurve)};
}

void AudioController::Init(const Corvane::AudioClips* audioClips, int audioSourcesPoolSize) {
    if (!audioClips)
        return Log::Error("[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on "
                          "Audio Controller script.");

    AudioState& state = State();
    // Without a save record, or for a type it does not list, the dictionary has no entry and
    // GetVolume answers 1.
    if (const AudioSave* save = SaveController::GetSaveObject<AudioSave>(AudioSave::NAME))
        for (const auto& [type, volume] : save->volumeDatas) state.volumeDictionary[type] = volume;
    if (!state.audioListener) CreateListener();
    state.audioClips = *audioClips;
    for (int i = 0; i < audioSourcesPoolSize; ++i) CreateAudioSource();
    state.isInitialised = true;
}

const AudioClips& AudioController::AudioClips() {
    return State().audioClips;
}

AudioListener* AudioController::AudioListener() {
    return State().audioListener;
}

void AudioController::PlaySound(const AudioClip* clip, float volumePercentage, float pitch) {
    Play(clip, nullptr, volumePercentage, pitch);
}

void AudioController::PlaySound(const AudioClip* clip, Vector3 position, float volumePercentage,
                                float pitch) {
    Play(clip, &position, volumePercentage, pitch);
}

// The stopped sources stay in the pool, where they count as idle and are taken again by the next
// sounds.
void AudioController::ReleaseSources() {
    for (const AudioSourceCase& sourceCase : State().audioSourcesPool) sourceCase.Source().Stop();
}

float AudioController::GetVolume(AudioType type) {
    const auto& volumes = State().volumeDictionary;
    const auto stored = volumes.find(type);
    return stored == volumes.end() ? 1 : stored->second;
}

void AudioController::SetVolume(AudioType type, float volume) {
    for (AudioSourceCase& sourceCase : State().audioSourcesPool) sourceCase.OverrideVolume(type, volume);
    // Stored before the event is raised, so a handler that calls GetVolume already reads the new
    // value. The save record also takes its volumes from GetVolume when it is flushed.
    State().volumeDictionary[type] = volume;
    SaveController::MarkAsSaveIsRequired();
    VolumeChanged().Raise(type, volume);
}

Event<AudioType, float>& AudioController::VolumeChanged() {
    return State().volumeChanged;
}

void AudioController::AttachAudioListener(Transform& parent) {
    // The listener goes with its parent, should that be destroyed.
    if (!State().audioListener) CreateListener();
    State().audioListener->GetTransform().SetParent(&parent, false);
}

// A listener made here has no parent yet, so nothing more is needed. An existing one is detached
// and then asked again to outlive scene changes, now as an object of its own.
void AudioController::ResetAudioLisenerParent() {
    if (!State().audioListener) return CreateListener();
    State().audioListener->GetTransform().SetParent(nullptr, false);
    State().audioListener->Object().KeepAcrossScenes();
}

} // namespace Corvane
