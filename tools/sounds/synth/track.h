#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Synth {

/// Nothing here is bright enough to need more, and it keeps the music small.
constexpr int SAMPLE_RATE = 32000;
constexpr double TAU = 2 * std::numbers::pi;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double ToSeconds(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

/// Mono sound at `SAMPLE_RATE`; full scale is 1.
struct Track {
    std::vector<double> samples;

    /// Mixes `sound` in from `start` seconds on, growing to hold it.
    Track& Add(double start, const Track& sound, double gain = 1);
    Track& Scale(double gain);
    /// Raised-cosine ramps over the first and the last seconds, so that neither end clicks.
    Track& Fade(double in, double out);
};

/// The sound whose value at each time `wave` gives. Times come in order, so `wave` may keep state.
template <typename Wave>
Track Render(double seconds, Wave wave) {
    Track track;
    track.samples.resize(ToSamples(seconds));
    for (std::size_t i = 0; i < track.samples.size(); ++i) track.samples[i] = wave(ToSeconds(i));
    return track;
}

} // namespace Synth
