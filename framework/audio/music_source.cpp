/*
 * Runs looping music sources of which one is active at a time, with the active and the default one
 * kept in shared state. Activating a source silences and stops the previous one, then starts and
 * fades in the new one. Init must come first, since it finds the audio source that the other
 * methods use and subscribes to volume changes.
 */
#include "framework/audio/music_source.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "platform/core/launch.h"

namespace Corvane {
namespace {

struct MusicState {
    Ref<MusicSource> defaultMusicSource;
    Ref<MusicSource> activeMusicSource;
};

MusicState& State() {
    return Launch::State<MusicState>();
}

} // namespace

void MusicSource::Init() {
    audioSource = GetComponent<AudioSource>();
    audioSource->loop = true;
    audioSource->playOnCreate = false;
    // Read before SetVolume overwrites it. With a source authored at 0.6 and a player volume of
    // 0.5, the next line sets 0.3.
    volumeMultiplier = audioSource->Volume();
    SetVolume(1);
    AudioController::VolumeChanged().Add(this, &MusicSource::OnVolumeChanged);
}

void MusicSource::Unload() {
    AudioController::VolumeChanged().Remove(this);
}

void MusicSource::Activate() {
    if (IsActive()) return;
    if (MusicSource* previous = State().activeMusicSource) {
        // The old fade has to end first, or its next step would raise the volume again after it
        // was set to 0.
        KillActive(previous->fadeTweenCase);
        previous->audioSource->SetVolume(0);
        previous->audioSource->Stop();
    }
    audioSource->Play();
    Fade(1, DEFAULT_FADE_DURATION);
    State().activeMusicSource = this;
}

bool MusicSource::IsActive() const {
    return State().activeMusicSource == this;
}

void MusicSource::SetAsDefault() {
    State().defaultMusicSource = this;
}

void MusicSource::ActivateDefault() {
    if (MusicSource* source = State().defaultMusicSource) source->Activate();
}

void MusicSource::SetVolume(float factor) {
    audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * factor * volumeMultiplier);
}

void MusicSource::Fade(float target, float duration, float delay, SimpleCallback onComplete) {
    // Two fades on one source would both write its volume, so the new one replaces the old.
    KillActive(fadeTweenCase);
    const auto step = [this](float value) { SetVolume(value); };
    fadeTweenCase = Tween::DoFloat(audioSource->Volume(), target, duration, step, delay);
    // The step captures a bare this, so the tween is given this source as its owner.
    fadeTweenCase->SetOwner(this);
    if (onComplete) fadeTweenCase->OnComplete(std::move(onComplete));
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
    if (type == AudioType::Music) audioSource->SetVolume(volume);
}

} // namespace Corvane
