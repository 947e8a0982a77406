/*
 * Turns lines of note names into sound. A line is split into words, each word that is not a bar
 * line fills one step, and its notes become frequencies that the instrument renders into one
 * shared track.
 */
#include "tools/sounds/synth/notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

// A letter's position is its distance from C in semitones; the dots hold the places of the black
// keys.
constexpr std::string_view SEMITONES = "C.D.EF.G.A.B";
constexpr int OCTAVE = 12;
constexpr int CONCERT_A = 4 * OCTAVE + 9;
constexpr double CONCERT_PITCH = 440;

/// Off-beat notes are played a little lighter, as a musician would.
constexpr double OFF_BEAT_GAIN = 0.85;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        // When no separator is left, `end` is the text's size, so this steps past it and ends the
        // loop.
        start = end + 1;
    }
    return parts;
}

} // namespace

double Pitch(std::string_view note) {
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    // "Bb2" gives 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 at 57, or about 116.5 Hz.
    const int key = (note.back() - '0') * OCTAVE + static_cast<int>(SEMITONES.find(note[0])) + accidental;
    return CONCERT_PITCH * std::exp2(static_cast<double>(key - CONCERT_A) / OCTAVE);
}

std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, ' ');
}

Track Play(Instrument instrument, std::string_view notes, double step, double swing) {
    std::vector<std::string_view> steps = Words(notes);
    // Bar lines go before steps are numbered, or they would take time and shift which steps swing.
    std::erase(steps, "|");
    const auto timeOf = [&](std::size_t index) {
        // With a step of 0.5 and a swing of 0.2, steps 0, 1 and 2 start at 0, 0.6 and 1.0.
        return step * (static_cast<double>(index) + (index % 2 == 1 ? swing : 0));
    };

    Track track;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "." || steps[i] == "-") continue;
        std::size_t end = i + 1;
        while (end < steps.size() && steps[end] == "-") ++end;
        for (const std::string_view note : Split(steps[i], '+')) {
            track.Add(timeOf(i), instrument(Pitch(note), timeOf(end) - timeOf(i)),
                      i % 2 == 1 ? OFF_BEAT_GAIN : 1);
        }
    }
    return track;
}

} // namespace Synth
