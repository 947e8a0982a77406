/*
 * Turns each vibration request into a line of text in `calls`. A broken vibrator throws before the
 * line is added, so a failed call leaves no trace.
 */
#include "tests/support/recording_vibrator.h"

#include <fmt/ranges.h>

#include <stdexcept>

namespace Testing {

bool RecordingVibrator::Connect() {
    // Comes before the presence check, so a broken vibrator throws even if it is also absent.
    ThrowIfBroken();
    return isPresent;
}

void RecordingVibrator::VibrateOneShot(int64_t duration, int amplitude) {
    Record(fmt::format("oneShot {} {}", duration, amplitude));
}

void RecordingVibrator::VibrateWaveform(const std::vector<int64_t>& durations,
                                        const std::vector<int>& amplitudes, int repeat) {
    Record(fmt::format("waveform {} {} {}", durations, amplitudes, repeat));
}

void RecordingVibrator::Vibrate(int64_t duration) {
    Record(fmt::format("vibrate {}", duration));
}

void RecordingVibrator::Vibrate(const std::vector<int64_t>& durations, int repeat) {
    // fmt puts a list in brackets: {0, 50} with repeat -1 becomes "vibrate [0, 50] -1".
    Record(fmt::format("vibrate {} {}", durations, repeat));
}

void RecordingVibrator::ThrowIfBroken() const {
    if (isBroken) throw std::runtime_error("the vibrator is broken");
}

void RecordingVibrator::Record(std::string call) {
    ThrowIfBroken();
    calls.push_back(std::move(call));
}

} // namespace Testing
