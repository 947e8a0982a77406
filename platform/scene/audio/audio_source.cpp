/*
 * Turns a source's fields into `VoiceSettings` and sends them to the voice it holds. `Play` opens
 * the voice with them, the volume and pitch setters resend them at once, and the late frame step
 * picks up the rest, movement included.
 */
#include "platform/scene/audio/audio_source.h"

#include "platform/core/launch.h"
#include "platform/scene/audio/audio_listener.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

/// A clip at a standstill would never end.
constexpr float MIN_PITCH = 0.01f;

Vector3 AsHeard(Vector3 position) {
    const AudioListener* listener = AudioListener::Current();
    if (!listener) return position;
    const Transform& ears = listener->GetTransform();
    return glm::inverse(ears.Rotation()) * (position - ears.Position());
}

} // namespace

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = std::max(value, MIN_PITCH);
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    AudioDevice* device = Services::Find<AudioDevice>();
    if (device && clip && IsActiveAndEnabled()) voice = device->Play(*clip, Settings());
}

void AudioSource::WhenEnabled() {
    // Creation only marks the first play as due, because the source does not count as running yet.
    // The mark is spent here, so enabling it again later stays silent.
    if (std::exchange(isPlayDue, false)) Play();
}

void AudioSource::EachLateFrame() {
    // A device has only so many voices: a finished one is handed back.
    if (!IsPlaying()) Stop();
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    if (voice) voice->Update(Settings());
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.volume = volume, .pitch = pitch, .loop = loop};
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend == 0) return settings;

    const Vector3 offset = AsHeard(GetTransform().Position());
    const float distance = glm::length(offset);
    // A `maxDistance` of 0 never divides: no distance is below it, so the curve is read at 1.
    const float rolloff = rolloffCurve.Evaluate(distance < maxDistance ? distance / maxDistance : 1);
    settings.volume *= std::lerp(1.0f, std::clamp(rolloff, 0.0f, 1.0f), blend);
    // At full blend and spread 0, an offset of (3, 0, 4) is 5 long and gives 3 / 5 = 0.6.
    if (distance > 0) settings.pan = blend * std::cos(glm::radians(spread / 2)) * offset.x / distance;
    return settings;
}

} // namespace Platform
