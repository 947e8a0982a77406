/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the current one hands
 * hearing back to the one enabled before it that still runs.
 */
#include "platform/scene/audio/audio_listener.h"

#include "platform/core/launch.h"

namespace Platform {
namespace {

struct Listeners {
    std::vector<AudioListener*> running;
};

} // namespace

AudioListener* AudioListener::Current() {
    const auto& running = Launch::State<Listeners>().running;
    return running.empty() ? nullptr : running.back();
}

void AudioListener::WhenEnabled() {
    Launch::State<Listeners>().running.push_back(this);
}

void AudioListener::WhenDisabled() {
    std::erase(Launch::State<Listeners>().running, this);
}

} // namespace Platform
