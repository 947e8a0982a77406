/*
 * Wraps one audio source on a persistent object and remembers the type and the clip's own volume
 * of its last sound, so that a new player volume can be applied while that sound is still playing.
 */
#include "framework/audio/audio_source_case.h"

#include "framework/audio/audio_controller.h"

namespace Corvane {

AudioSourceCase::AudioSourceCase() {
    GameObject& object = GameObject::Create("[AUDIO SOURCE OBJECT]");
    object.KeepAcrossScenes();
    audioSource = object.AddComponent<AudioSource>();
    audioSource->playOnCreate = false;
}

void AudioSourceCase::Play(const AudioClip* clip, float volumePercentage, AudioType type) {
    audioType = type;
    clipVolume = volumePercentage;
    audioSource->clip = clip;
    audioSource->SetVolume(AudioController::GetVolume(type) * volumePercentage);
    audioSource->Play();
}

// Scales from the stored clip volume, not the current one: a clip at 0.5 under a player volume of
// 0.8 plays at 0.4, and a change to 0.6 gives 0.3. Idle sources are passed over, as Play reads the
// volume afresh.
void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
    if (IsPlaying() && audioType == type) audioSource->SetVolume(clipVolume * volume);
}

} // namespace Corvane
