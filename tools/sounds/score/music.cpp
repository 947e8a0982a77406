/*
 * Builds the looping background tune out of three sections of eight bars: verse, bridge and
 * reprise. A section rests on an accompaniment, which turns chord names into bass notes and a
 * repeated figure, with melody lines and drum patterns laid over it. Their times derive from STEP,
 * so a change of tempo moves notes, chords and drums together. Music joins the sections end to
 * end, adds a flute lead into the bridge and masters the whole as a loop.
 */
#include "tools/sounds/score/music.h"

#include "tools/sounds/synth/instruments.h"
#include "tools/sounds/synth/mastering.h"
#include "tools/sounds/synth/notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

constexpr double BEATS_PER_MINUTE = 112;
/// Everything is written in quavers, eight to the bar.
constexpr double STEP = 30 / BEATS_PER_MINUTE;
// At 112 beats a minute a quaver lasts 0.268 s, a bar 2.14 s and a section 17.1 s.
constexpr double BAR = 8 * STEP;
constexpr double SECTION = 8 * BAR;
// The share of a step by which the second quaver of a pair comes late, about 0.054 s.
constexpr double SWING = 0.2;
constexpr double STRUM_DELAY = 0.011;

/// Under the effects, which must always be heard over it.
constexpr Mastering BACKGROUND{.loudness = -20, .reverb = 0.16};

struct Chord {
    std::string_view name;
    std::string_view root;
    std::string_view fifth;
    /// Close voicings around middle C, under the melody.
    std::string_view voicing;
};

// Flowing picks notes by index 0 to 2, so a voicing needs at least three.
constexpr Chord CHORDS[] = {
    {"C", "C3", "G2", "G3 C4 E4"},  {"Dm", "D3", "A2", "A3 D4 F4"}, {"Em", "E2", "B2", "G3 B3 E4"},
    {"F", "F2", "C3", "A3 C4 F4"},  {"G", "G2", "D3", "G3 B3 D4"},  {"G7", "G2", "B2", "B3 D4 F4"},
    {"Am", "A2", "E2", "A3 C4 E4"},
};

/// Chords change every half bar.
constexpr std::string_view VERSE_CHORDS = "C C  Am Am  F F  G G  C C  Am Am  Dm G7  C C";
// Two names a bar make sixteen for a section; another count would overrun the melody or stop short
// of it.
constexpr std::string_view BRIDGE_CHORDS = "F F  G G  Em Em  Am Am  Dm Dm  Em Am  F F  G G7";

constexpr std::string_view VERSE = "E5 . G5 E5 C5 . D5 E5 | A5 . G5 E5 C5 . .  .  | "
                                   "F5 . A5 F5 C5 . D5 F5 | G5 . D5 .  B4 . G4 .  | "
                                   "E5 . G5 E5 C5 . D5 E5 | A5 . C6 A5 E5 . G5 .  | "
                                   "F5 E5 D5 F5 G5 . B4 D5 | C5 . . .  .  . .  .";
// Fills the last bar, where the marimba's verse plays just C5, and climbs towards the E5 on which
// the verse starts again.
constexpr std::string_view VERSE_PICKUP = ". . . . . G4 C5 D5";
constexpr std::string_view VERSE_BELLS = ". . . . . . . . | .  . .  . . E6 C6 A5 | "
                                         ". . . . . . . . | .  . .  . . D6 B5 G5 | "
                                         ". . . . . . . . | C6 . E6 . C6 . .  .  | "
                                         "A5 . . . B5 . . . | C6 . G6 E6 C6 . . .";
constexpr std::string_view VERSE_FLUTE = "G4 - - - - - - - | A4 - - - - - G4 - | A4 - - - - - - - | "
                                         "B4 - - - - - . . | G4 - - - - - - - | C5 - - - - - - - | "
                                         "A4 - - - G4 - F4 - | E4 - - - - - . .";
constexpr std::string_view BRIDGE = "A5 - - G5 F5 - C5 - | D5 - - E5 G5 - - . | "
                                    "G5 - - E5 B4 - D5 - | C5 - - D5 E5 - - . | "
                                    "F5 - - E5 D5 - A5 - | G5 - B5 - C6 - - B5 | "
                                    "A5 - F5 - C5 - A5 - | G5 - - - F5 - D5 -";

Track Line(Instrument instrument, std::string_view notes) {
    return Play(instrument, notes, STEP, SWING);
}

// Throws on a name that is not in CHORDS, so a misspelt progression stops the synthesis.
const Chord& FindChord(std::string_view name) {
    const Chord* chord = std::ranges::find(CHORDS, name, &Chord::name);
    if (chord == std::end(CHORDS)) throw std::invalid_argument("not a chord: " + std::string(name));
    return *chord;
}

Track Strum(Instrument instrument, const Chord& chord, double length) {
    Track track;
    int string = 0;
    for (const std::string_view note : Words(chord.voicing)) {
        track.Add(STRUM_DELAY * string++, instrument(Pitch(note), length));
    }
    return track;
}

/// Half a bar of short chords that answer the bass.
Track Skipping(const Chord& chord) {
    // The bass note starts alone; the chord answers at step 2, then shorter and softer at step
    // 3.2, the swung off-beat.
    return Track{}
        .Add(2 * STEP, Strum(Pluck, chord, 0.7 * STEP), 0.17)
        .Add((3 + SWING) * STEP, Strum(Pluck, chord, 0.3 * STEP), 0.08);
}

/// Half a bar of broken chord over a held one.
Track Flowing(const Chord& chord) {
    const std::vector<std::string_view> notes = Words(chord.voicing);
    // Scale comes before the plucks are added, so it quietens just the pad. The plucks go low,
    // high, middle: for C, G3 at step 1.2, E4 at 2 and C4 at 3.2.
    return Strum(Pad, chord, 4 * STEP)
        .Scale(0.06)
        .Add((1 + SWING) * STEP, Pluck(Pitch(notes[0]), 2 * STEP), 0.18)
        .Add(2 * STEP, Pluck(Pitch(notes[2]), 2 * STEP), 0.2)
        .Add((3 + SWING) * STEP, Pluck(Pitch(notes[1]), STEP), 0.16);
}

/// The bass plays each new chord's root, and its fifth in the second half of a bar that keeps it.
Track Accompaniment(std::string_view progression, Track (*figure)(const Chord&)) {
    const std::vector<std::string_view> names = Words(progression);
    Track track;
    for (std::size_t half = 0; half < names.size(); ++half) {
        const Chord& chord = FindChord(names[half]);
        // C C Am Am gives the bass C3 G2 A2 E2, while Dm G7 plays both roots. The test for an odd
        // half comes first, which also keeps names[half - 1] from being read at 0.
        const bool kept = half % 2 == 1 && names[half] == names[half - 1];
        const double start = static_cast<double>(half) * BAR / 2;
        track.Add(start, Bass(Pitch(kept ? chord.fifth : chord.root), 2.4 * STEP), 0.36);
        track.Add(start, figure(chord));
    }
    return track;
}

/// Repeats a pattern through a section: "X" is a full stroke, "x" a light one.
Track Beat(const Track& drum, std::string_view pattern) {
    Track track;
    // This makes 64 steps; rounding guards against a quotient a hair under 64. A pattern whose
    // length divides 64 ends with the section.
    for (int step = 0; step < std::lround(SECTION / STEP); ++step) {
        const char stroke = pattern[static_cast<std::size_t>(step) % pattern.size()];
        // Odd steps are swung like the melody: step 15 falls at 15.2.
        if (stroke != '.') track.Add((step + step % 2 * SWING) * STEP, drum, stroke == 'X' ? 1 : 0.5);
    }
    return track;
}

Track Verse() {
    return Accompaniment(VERSE_CHORDS, Skipping)
        .Add(0, Line(Marimba, VERSE), 0.55)
        .Add(0, Beat(Kick(), "X...X...X...X..x"), 0.3)
        .Add(0, Beat(Brush(), "..X...X."), 0.12)
        .Add(0, Beat(Shaker(), "xX"), 0.1);
}

Track Bridge() {
    return Accompaniment(BRIDGE_CHORDS, Flowing)
        .Add(0, Line(Flute, BRIDGE), 0.33)
        .Add(0, Beat(Kick(), "X..x...."), 0.3)
        .Add(0, Beat(WoodBlock(Pitch("G5"), STEP), "....X.......X.xx"), 0.12)
        .Add(0, Beat(Shaker(), "Xx"), 0.08);
}

Track Reprise() {
    return Verse()
        .Add(0, Line(Bell, VERSE_BELLS), 0.2)
        .Add(0, Line(Flute, VERSE_FLUTE), 0.13)
        .Add(SECTION - BAR, Line(Marimba, VERSE_PICKUP), 0.45);
}

} // namespace

Track Music() {
    Track tune = Verse();
    tune.Add(SECTION - BAR, Line(Flute, ". . . . C5 - E5 G5"), 0.28);
    tune.Add(SECTION, Bridge()).Add(2 * SECTION, Reprise());
    // The length is passed apart from the track because the last notes ring on past the final bar
    // line.
    return MasterLoop(std::move(tune), 3 * SECTION, BACKGROUND);
}

} // namespace Synth
