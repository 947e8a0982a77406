/*
 * Converts seconds and strengths into the whole milliseconds and amplitudes that the system
 * vibrator takes. A pattern is converted once, when it is registered, and is found by the hash of
 * its ID when played. Calls that make the bridge connect or vibrate run inside `Try`, so a
 * standard exception from them ends as a log message.
 */
#include "framework/haptics/haptic_wrapper.h"

#include "framework/haptics/haptic.h"
#include "framework/utilities/name_hash.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

int64_t Milliseconds(float seconds) {
    // Fractions are cut off: 0.0125 seconds becomes 12.
    return static_cast<int64_t>(seconds * 1000);
}

/// Never 0, which would be a pause.
int Amplitude(float intensity) {
    // Strength 0 gives amplitude 1, and strength 1 gives `MAX_AMPLITUDE`.
    return static_cast<int>(Lerp(1.0f, float(VibratorBridge::MAX_AMPLITUDE), intensity));
}

} // namespace

void BaseHapticWrapper::Log(std::string_view message) {
    if (Haptic::VerboseLogging()) Log::Info("[Haptic]: {}", message);
}

void BaseHapticWrapper::Try(const SimpleCallback& action, std::string_view errorMessage) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("[Haptic]: {}", errorMessage);
        Log::Error("{}", error.what());
    }
}

void AndroidHapticWrapper::Init() {
    // Patterns registered before this call are lost, so registration has to follow it.
    registeredPatterns.clear();
    const auto connect = [this] {
        vibrationService = bridge.Connect() ? &bridge : nullptr;
        // If this throws on the first start, `sdkVersion` stays 0 and plays use the plain calls
        // without amplitudes.
        sdkVersion = bridge.ApiLevel();
    };
    Try(connect, "Failed to Initialize haptic module!");
    if (!vibrationService) Log("There is no vibrator");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!vibrationService) return;
    const auto vibrate = [&] {
        if (HasEffects())
            vibrationService->VibrateOneShot(Milliseconds(duration), Amplitude(intensity));
        else
            vibrationService->Vibrate(Milliseconds(duration));
    };
    Try(vibrate, "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(std::string_view patternID) {
    const auto found = registeredPatterns.find(NameHash(patternID));
    if (found == registeredPatterns.end() || !vibrationService) return;
    const auto vibrate = [this, &steps = found->second] {
        constexpr int ONCE = VibratorBridge::NO_REPEAT;
        if (HasEffects())
            vibrationService->VibrateWaveform(steps.Pattern, steps.Amplitudes, ONCE);
        else
            vibrationService->Vibrate(steps.Pattern, ONCE);
    };
    Try(vibrate, fmt::format("Failed to play pattern with ID: {}!", patternID));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    AndroidHapticPattern steps;
    // Adds to both lists at once, so that each step has its amplitude at the same index.
    const auto append = [&steps](float seconds, int amplitude) {
        steps.Pattern.push_back(Milliseconds(seconds));
        steps.Amplitudes.push_back(amplitude);
    };
    float endTime = 0;
    for (const HapticEvent& pulse : pattern.Pattern) {
        // A gap becomes a step of amplitude 0. Pulses at 0 for 0.25 seconds and at 0.75 for 0.125
        // give steps of 250, 500 and 125, the middle one silent.
        if (pulse.StartTime > endTime) append(pulse.StartTime - endTime, 0);
        append(pulse.Duration, Amplitude(pulse.Intensity));
        endTime = pulse.StartTime + pulse.Duration;
    }
    registeredPatterns.try_emplace(NameHash(pattern.ID), std::move(steps));
}

} // namespace Corvane
