/*
 * Synthesises the instruments and noises as tracks. Struck sounds go through Strike, which adds up
 * decaying sine modes; most others define a wave over time, have Render sample it and Fade shape
 * its ends. Several waves carry state between calls, such as a filter, a noise source or a running
 * phase, so they count on being called once per sample in order of time. Brush and Shaker are
 * built from Crack and Glide.
 */
#include "tools/sounds/synth/instruments.h"

#include "tools/sounds/synth/filter.h"

#include <algorithm>
#include <initializer_list>
#include <random>

namespace Synth {
namespace {

/// Overtones above this are left out: they would fold back as noise, or merely hiss.
constexpr double HIGHEST_OVERTONE = 12000;
/// After this many decay times a tone is 50 dB down.
constexpr double DECAYS_TO_SILENCE = 6;
constexpr double HARD_ATTACK = 0.002;
constexpr double RELEASE = 0.06;

/// White noise that is the same on every run and with every standard library.
class Noise {
public:
    double Next() { return 2.0 * static_cast<double>(engine()) / std::minstd_rand::max() - 1; }

private:
    // Starts from the default seed in each Noise, so two sounds made with the same arguments are
    // identical.
    std::minstd_rand engine;
};

/// One way in which a struck body vibrates.
struct Mode {
    double ratio;
    double gain;
    // Seconds for the mode to fall to 1/e, about 37%.
    double decay;
};

Track Strike(double frequency, std::initializer_list<Mode> modes) {
    Track track;
    for (const Mode& mode : modes) {
        const double overtone = frequency * mode.ratio;
        // On a marimba the 9.9 mode of C6 lands near 10360 Hz and stays; for C7 it would be near
        // 20720 and is dropped.
        if (overtone > HIGHEST_OVERTONE) continue;
        Track ring = Render(mode.decay * DECAYS_TO_SILENCE, [&](double t) {
            return std::sin(TAU * overtone * t) * std::exp(-t / mode.decay);
        });
        track.Add(0, ring.Fade(HARD_ATTACK, mode.decay), mode.gain);
    }
    return track;
}

/// A periodic wave with the given strength of each harmonic, at a phase counted in cycles.
double Harmonics(double phase, std::initializer_list<double> gains) {
    double sum = 0;
    int harmonic = 0;
    for (const double gain : gains) sum += gain * std::sin(TAU * phase * ++harmonic);
    return sum;
}

/// How far, in seconds, a player's vibrato has run ahead of a steady note.
double Vibrato(double t) {
    constexpr double RATE = 5.5;
    constexpr double DEPTH = 0.006;
    constexpr double ONSET = 0.4;
    // The pitch follows the slope of this offset. Dividing by TAU * RATE makes that slope swing by
    // DEPTH, so the pitch sways by 0.6% either way once the onset has passed.
    return std::min(t / ONSET, 1.0) * DEPTH / (TAU * RATE) * std::sin(TAU * RATE * t);
}

/// Equal steps of `progress` are equal musical intervals.
double Slide(double from, double to, double progress) {
    // Halfway from 200 to 800 Hz is 400, not 500. Both ends must be above zero.
    return from * std::pow(to / from, progress);
}

} // namespace

Track Marimba(double frequency, double) {
    return Strike(frequency, {{1, 1, 0.17}, {2, 0.08, 0.09}, {4, 0.28, 0.04}, {9.9, 0.06, 0.012}});
}

Track Bell(double frequency, double) {
    return Strike(frequency, {{1, 0.8, 0.3}, {1.003, 0.2, 0.3}, {2, 0.18, 0.16}, {5.4, 0.08, 0.04}});
}

Track Chime(double frequency, double) {
    return Strike(frequency, {{1, 1, 0.055}, {2.76, 0.22, 0.025}, {5.4, 0.08, 0.012}});
}

Track WoodBlock(double frequency, double) {
    return Strike(frequency, {{1, 1, 0.024}, {2.3, 0.4, 0.011}, {3.9, 0.18, 0.006}});
}

Track Pluck(double frequency, double length) {
    Track track = Strike(
        frequency,
        {{1, 0.8, 0.3}, {2, 0.5, 0.18}, {3, 0.3, 0.11}, {4, 0.12, 0.07}, {6, 0.07, 0.04}, {7, 0.05, 0.03}});
    // Strike rings for up to 1.8 s whatever the length. This cuts it, or pads it with silence, and
    // the release hides the cut.
    track.samples.resize(ToSamples(length + RELEASE));
    return track.Fade(0, RELEASE);
}

Track Bass(double frequency, double length) {
    // The overtones carry the line on a phone's speaker, which cannot play the fundamental.
    const auto wave = [&](double t) {
        const double bite = std::exp(-t / 0.16);
        return Harmonics(frequency * t, {0.9, 0.5, 0.35 * bite, 0.2 * bite}) * std::exp(-t / 0.45);
    };
    return Render(length, wave).Fade(0.006, RELEASE);
}

Track Flute(double frequency, double length) {
    Noise noise;
    Filter breath;
    const auto wave = [&](double t) {
        const double tone = Harmonics(frequency * (t + Vibrato(t)), {0.8, 0.16, 0.1, 0.02});
        return (tone + 0.1 * breath.Step(noise.Next(), 2 * frequency, 4).band) * std::exp(-t / 1.6);
    };
    // The fade starts 0.06 s before the note's end and runs 0.03 s beyond it, into the next note.
    return Render(length + RELEASE / 2, wave).Fade(0.035, 1.5 * RELEASE);
}

Track Horn(double frequency, double length) {
    Filter mute;
    const auto wave = [&](double t) {
        const double tone = Harmonics(frequency * (t + Vibrato(t)), {0.6, 0.4, 0.3, 0.2, 0.15, 0.1, 0.07});
        // Opens within 0.05 s and then closes over the note, so the cut-off climbs from 1.2
        // towards 5.2 times the frequency and sinks back.
        const double opening = std::min(t / 0.05, 1.0) * std::exp(-t / length);
        return mute.Step(tone, frequency * (1.2 + 4 * opening), 1.2).low * std::exp(-t / 0.9);
    };
    return Render(length + RELEASE / 2, wave).Fade(0.015, RELEASE + length / 4);
}

Track Pad(double frequency, double length) {
    constexpr double DETUNE = 1.002;
    constexpr double SWELL = 0.35;
    const auto wave = [&](double t) {
        return Harmonics(frequency * t * DETUNE, {0.6, 0.15, 0.08}) +
               Harmonics(frequency * t / DETUNE, {0.3, 0.1, 0.04});
    };
    // The extra SWELL lets a chord fade out while one that starts at its end fades in.
    return Render(length + SWELL, wave).Fade(SWELL, SWELL);
}

Track Bubble(double frequency, double) {
    double phase = 0;
    const auto wave = [&](double t) {
        // The pitch changes as it sounds, so the phase is summed sample by sample; frequency * t
        // would bend it wrongly. It starts at half the frequency and is within 2% of the full one
        // after 0.04 s.
        phase += frequency * (1 - 0.5 * std::exp(-t / 0.012)) / SAMPLE_RATE;
        return Harmonics(phase, {1, 0.12}) * std::exp(-t / 0.035);
    };
    return Render(0.2, wave).Fade(0.004, RELEASE);
}

Track Kick() {
    double phase = 0;
    const auto wave = [&](double t) {
        phase += (55 + 110 * std::exp(-t / 0.02)) / SAMPLE_RATE;
        return std::sin(TAU * phase) * std::exp(-t / 0.06);
    };
    return Render(0.3, wave).Fade(HARD_ATTACK, RELEASE);
}

Track Brush() {
    return Crack(2400, 0.04).Add(0, Glide(260, 190, 0.08), 0.25);
}

Track Shaker() {
    // The longer attack softens Crack's own of 2 ms.
    return Crack(7000, 0.018).Fade(0.012, 0);
}

Track Glide(double from, double to, double length) {
    double phase = 0;
    const auto wave = [&](double t) {
        phase += Slide(from, to, t / length) / SAMPLE_RATE;
        return Harmonics(phase, {1, 0.2, 0.06}) * std::exp(-1.5 * t / length);
    };
    return Render(length, wave).Fade(0.005, length / 2);
}

Track Whoosh(double from, double to, double length) {
    Noise noise;
    Filter colour;
    Filter softener;
    const auto wave = [&](double t) {
        const double centre = Slide(from, to, t / length);
        return 4 * softener.Step(colour.Step(noise.Next(), centre, 2.5).band, 2 * centre).low;
    };
    // The two fades fill the whole length, so the sound is a single swell that peaks at 45% of it.
    return Render(length, wave).Fade(0.45 * length, 0.55 * length);
}

Track Crack(double frequency, double decay) {
    Noise noise;
    Filter colour;
    const auto wave = [&](double t) {
        return 2 * colour.Step(noise.Next(), frequency, 1.3).band * std::exp(-t / decay);
    };
    // The length follows from the decay: 0.015 gives 0.09 s.
    return Render(decay * DECAYS_TO_SILENCE, wave).Fade(HARD_ATTACK, decay);
}

} // namespace Synth
