/*
 * Places a mix in a small room, sets its loudness under a peak ceiling, and finishes it as a
 * one-shot or a loop. Both paths start with InRoom, which lengthens the track so that the echoes
 * have space to ring out. A one-shot is levelled before its tail is trimmed, so the silence
 * threshold applies to final levels. A loop is folded before it is levelled, so the overlapping
 * tail counts towards its loudness.
 */
#include "tools/sounds/synth/mastering.h"

#include "tools/sounds/synth/filter.h"

#include <algorithm>
#include <array>

namespace Synth {
namespace {

/// Delays in samples. They share no factor, so their echoes do not pile up into a tone.
constexpr std::array<std::size_t, 6> ECHO_DELAYS = {809, 863, 929, 983, 1061, 1129};
constexpr std::array<std::size_t, 3> DIFFUSION_DELAYS = {401, 241, 163};
constexpr double ECHO_FEEDBACK = 0.76;
constexpr double ECHO_DAMPING = 0.35;
constexpr double DIFFUSION = 0.5;
constexpr double REVERB_TAIL = 1.5;

constexpr double RUMBLE_CUTOFF = 30;
constexpr double LOUDNESS_CUTOFF = 150;
constexpr double LOUDNESS_WINDOW = 0.1;
/// Leaves room for several sounds at once.
constexpr double PEAK_LIMIT = 0.6;
constexpr double INAUDIBLE = 0.002;

// A feedback comb: each echo re-enters `line` and returns `delay` samples later. ECHO_FEEDBACK
// must stay below 1 or the echoes would never die. The lerp keeps 35% of the previous value, so
// every repeat is duller than the last.
Track Echoes(const Track& dry, std::size_t delay) {
    Track line = dry;
    Track echoes{std::vector<double>(dry.samples.size())};
    double damped = 0;
    for (std::size_t i = delay; i < line.samples.size(); ++i) {
        damped = std::lerp(line.samples[i - delay], damped, ECHO_DAMPING);
        line.samples[i] += ECHO_FEEDBACK * damped;
        echoes.samples[i] = damped;
    }
    return echoes;
}

/// An all-pass filter: smears each echo in time and leaves its colour alone.
void Diffuse(Track& track, std::size_t delay) {
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        // Slot `i % delay` still holds what was written `delay` samples ago, so it must be read
        // before it is overwritten.
        const double delayed = line[i % delay];
        line[i % delay] = track.samples[i] + DIFFUSION * delayed;
        track.samples[i] = delayed - DIFFUSION * line[i % delay];
    }
}

Track HighPassed(Track track, double cutoff) {
    Filter filter;
    for (double& sample : track.samples) sample = filter.Step(sample, cutoff).high;
    return track;
}

Track InRoom(Track track, double reverb) {
    track.samples.resize(track.samples.size() + ToSamples(REVERB_TAIL));
    // The room hears the mix without its bass, which would turn the echoes muddy.
    const Track send = HighPassed(track, 2 * LOUDNESS_CUTOFF);
    Track room;
    for (const std::size_t delay : ECHO_DELAYS) room.Add(0, Echoes(send, delay), 2.0 / ECHO_DELAYS.size());
    for (const std::size_t delay : DIFFUSION_DELAYS) Diffuse(room, delay);
    return HighPassed(track.Add(0, room, reverb), RUMBLE_CUTOFF);
}

double LoudestLevel(const Track& track) {
    const std::vector<double> heard = HighPassed(track, LOUDNESS_CUTOFF).samples;
    const std::size_t window = ToSamples(LOUDNESS_WINDOW);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Keeps a running sum over the last 3200 samples, so the cost does not grow with the
        // window.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Normalise(Track& track, double loudness) {
    const auto [lowest, highest] = std::ranges::minmax(track.samples);
    const double wanted = std::pow(10, loudness / 20) / LoudestLevel(track);
    // The smaller gain wins: with a peak of 0.9, a wanted gain of 1.41 gives way to 0.6 / 0.9 =
    // 0.67.
    track.Scale(std::min(wanted, PEAK_LIMIT / std::max(-lowest, highest)));
}

} // namespace

Track MasterOneShot(Track track, const Mastering& mastering) {
    track = InRoom(std::move(track), mastering.reverb);
    Normalise(track, mastering.loudness);
    while (!track.samples.empty() && std::abs(track.samples.back()) < INAUDIBLE) track.samples.pop_back();
    return track.Fade(0.001, 0.03);
}

Track MasterLoop(Track track, double seconds, const Mastering& mastering) {
    track = InRoom(std::move(track), mastering.reverb);
    Track loop{std::vector<double>(ToSamples(seconds))};
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        // In a 4 s loop of 128000 samples, sample 130000 is added to sample 2000.
        loop.samples[i % loop.samples.size()] += track.samples[i];
    }
    Normalise(loop, mastering.loudness);
    return loop;
}

} // namespace Synth
