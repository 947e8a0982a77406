/*
 * Advances a filter by one sample, splitting the input into low, band and high parts.
 */
#include "tools/sounds/synth/filter.h"

#include "tools/sounds/synth/track.h"

namespace Synth {

Filter::Bands Filter::Step(double input, double cutoff, double resonance) {
    // The cut-off must stay below half of SAMPLE_RATE, where the tangent runs to infinity.
    const double gain = std::tan(std::numbers::pi * cutoff / SAMPLE_RATE);
    const double damping = 1 / resonance;
    const double high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    return {.low = low, .band = band * damping, .high = high};
}

} // namespace Synth
