/*
 * Drives the rumble motors of the first SDL game controller that has any. `Connect` must succeed
 * first; until then the vibrate calls have no effect. A waveform plays on the `sequencer` thread,
 * and each new vibration first assigns an empty thread to it, which stops and joins the old one,
 * so two patterns never drive the controller together.
 */
#include "platform/desktop/rumble_bridge.h"

#include "platform/core/math.h"

#include <SDL.h>

#include <condition_variable>
#include <mutex>

namespace Platform {
namespace {

/// A motor does not turn below about this share of its power, so the weakest amplitude starts here.
constexpr float WEAKEST_POWER = 0.2f;

/// False when it was cut short.
bool Sleep(std::stop_token stop, int64_t milliseconds) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition, and its predicate is always false, so only the timeout or a
    // stop request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(milliseconds),
                                           [] { return false; });
    return !stop.stop_requested();
}

} // namespace

class RumbleBridge::Controller {
public:
    Controller() : hasSubsystem(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        // The search ends at the first controller with rumble; the others are closed again as they
        // are passed.
        for (int index = 0; hasSubsystem && !handle && index < SDL_NumJoysticks(); ++index) {
            SDL_GameController* candidate = SDL_GameControllerOpen(index);
            if (candidate && SDL_GameControllerHasRumble(candidate))
                handle = candidate;
            else if (candidate)
                SDL_GameControllerClose(candidate);
        }
    }

    ~Controller() {
        // If SDL has already been shut down as a whole, the handle must not be touched any more.
        if (!hasSubsystem || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        if (handle) SDL_GameControllerClose(handle);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool IsOpen() const { return handle != nullptr; }

    /// A controller that has been unplugged refuses, which is no fault.
    void Rumble(int64_t duration, int amplitude) const {
        const bool isOn = amplitude > 0 && duration > 0;
        // Half of `MAX_AMPLITUDE` gives 0.2 + 0.8 * 0.5 = 0.6 of full power, a level of about
        // 39,321. Zero skips the scale and turns the motors off, where the scale alone would give
        // 0.2.
        const float power = isOn ? Lerp(WEAKEST_POWER, 1.0f, float(amplitude) / MAX_AMPLITUDE) : 0;
        const auto level = static_cast<Uint16>(power * UINT16_MAX);
        // Durations are limited to 65,535 milliseconds, and negative ones become 0.
        SDL_GameControllerRumble(handle, level, level, Uint32(std::clamp<int64_t>(duration, 0, UINT16_MAX)));
    }

private:
    const bool hasSubsystem;
    SDL_GameController* handle = nullptr;
};

RumbleBridge::RumbleBridge() = default;
RumbleBridge::~RumbleBridge() = default;

bool RumbleBridge::Connect() {
    if (!controller) controller = std::make_unique<Controller>();
    // An object that found no controller is dropped, so that the next `Connect` searches afresh.
    if (!controller->IsOpen()) controller.reset();
    return controller != nullptr;
}

void RumbleBridge::VibrateOneShot(int64_t duration, int amplitude) {
    // The waveform must end first, or its next step would override this vibration.
    sequencer = {};
    if (controller) controller->Rumble(duration, amplitude);
}

void RumbleBridge::VibrateWaveform(const std::vector<int64_t>& durations, const std::vector<int>& amplitudes,
                                   int repeat) {
    sequencer = {};
    if (!controller) return;
    // The lists are copied into the thread, which goes on after this call has returned.
    sequencer = std::jthread([this, durations, amplitudes, repeat](std::stop_token stop) {
        // Steps without a partner in the other list are ignored.
        const size_t count = std::min(durations.size(), amplitudes.size());
        for (size_t step = 0; step < count;) {
            controller->Rumble(durations[step], amplitudes[step]);
            if (!Sleep(stop, durations[step])) return;
            // `repeat` is the index to go back to: with 4 steps and a repeat of 2 the order is 0,
            // 1, 2, 3, 2, 3 and so on until stopped.
            if (++step == count && repeat != NO_REPEAT) step = size_t(repeat);
        }
    });
}

void RumbleBridge::Vibrate(int64_t duration) {
    VibrateOneShot(duration, MAX_AMPLITUDE);
}

// Durations alternate between off and on, starting with off: {100, 200, 50, 200} waits 100
// milliseconds, rumbles for 200, rests for 50 and rumbles for 200.
void RumbleBridge::Vibrate(const std::vector<int64_t>& durations, int repeat) {
    std::vector<int> amplitudes(durations.size());
    for (size_t step = 1; step < amplitudes.size(); step += 2) amplitudes[step] = MAX_AMPLITUDE;
    VibrateWaveform(durations, amplitudes, repeat);
}

} // namespace Platform
