/*
 * Mixes, scales and fades sound in place; each method returns the track itself, so calls can be
 * chained.
 */
#include "tools/sounds/synth/track.h"

#include <algorithm>

namespace Synth {
namespace {

// Rises from 0 at index 0 through 0.5 halfway, and stays just short of 1 at the last index.
double Ramp(std::size_t index, std::size_t length) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * ToSeconds(index) / ToSeconds(length));
}

} // namespace

Track& Track::Add(double start, const Track& sound, double gain) {
    const std::size_t offset = ToSamples(start);
    samples.resize(std::max(samples.size(), offset + sound.samples.size()));
    for (std::size_t i = 0; i < sound.samples.size(); ++i) samples[offset + i] += gain * sound.samples[i];
    return *this;
}

Track& Track::Scale(double gain) {
    for (double& sample : samples) sample *= gain;
    return *this;
}

Track& Track::Fade(double in, double out) {
    const std::size_t rise = std::min(ToSamples(in), samples.size());
    const std::size_t fall = std::min(ToSamples(out), samples.size());
    for (std::size_t i = 0; i < rise; ++i) samples[i] *= Ramp(i, rise);
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= Ramp(i, fall);
    return *this;
}

} // namespace Synth
