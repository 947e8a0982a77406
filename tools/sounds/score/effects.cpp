/*
 * Composes the game's short sounds by layering tracks. A typical composer plays a line of notes on
 * one instrument, then uses Add to lay further tracks over it, given as a start in seconds, a
 * track and a gain. The EFFECTS table pairs a name with a composer and a mastering, and Effects
 * hands that table out. Nothing is synthesised until a caller runs compose, and applying the
 * mastering is left to that caller too.
 */
#include "tools/sounds/score/effects.h"

#include "tools/sounds/synth/instruments.h"
#include "tools/sounds/synth/notation.h"

namespace Synth {
namespace {

/// Heard all the time, or many at once: quiet and dry.
constexpr Mastering TOUCH{.loudness = -20, .reverb = 0.04};
constexpr Mastering EVENT{.loudness = -17, .reverb = 0.14};
constexpr Mastering FANFARE{.loudness = -15, .reverb = 0.22};

Track Match() {
    // The bells enter at 0.18 s, together with the fourth marimba note: three steps of 0.06.
    return Play(Marimba, "C5 E5 G5 C6", 0.06).Add(0.18, Play(Bell, "E6+G6", 0.1), 0.3);
}

Track Complete() {
    constexpr double STEP = 0.11;
    // The tune arrives at step 10, or 1.1 s: the horn's last chord, the bass C3, the marimba's C6,
    // the kick and the crack all fall there, so moving one means moving the others. The bells
    // follow one step later.
    Track track = Play(Horn, "G4 C5 E5 G5 - E5 F5+A5 - G5+B5 - E5+G5+C6 - - - - - -", STEP);
    track.Add(0, Play(Marimba, "G4 C5 E5 G5 . E5 A5 . B5 . C6", STEP), 0.7);
    track.Add(0, Play(Bass, ". . . C3 - - F2 - G2 - C3 - - - - - -", STEP), 0.7);
    track.Add(10 * STEP, Kick(), 0.7).Add(10 * STEP, Crack(6000, 0.2), 0.15);
    return track.Add(11 * STEP, Play(Bell, "C6 E6 G6 C7 G6 C7", 0.07), 0.4);
}

Track Fail() {
    constexpr double STEP = 0.24;
    // The bass waits for the horn's last chord at step 3, which is 0.72 s.
    Track track = Play(Horn, "E4 D4 B3 A3+C4 - - -", STEP);
    track.Add(0, Play(Marimba, "E5 D5 B4 A4", STEP), 0.35);
    return track.Add(0, Play(Bass, ". . . A2 - - -", STEP), 0.5);
}

Track Click() {
    return Play(Bubble, "G5", 0.1);
}

// A falling glide lies under each knock, and the second starts at G3, where the first ends.
Track ClickBlocked() {
    return Play(WoodBlock, "E4 C4", 0.1)
        .Add(0, Glide(Pitch("A3"), Pitch("G3"), 0.08), 0.6)
        .Add(0.1, Glide(Pitch("G3"), Pitch("E3"), 0.12), 0.6);
}

Track Button() {
    return Play(WoodBlock, "C5", 0.1).Add(0.012, Play(Bubble, "C6", 0.1), 0.35);
}

Track Popup() {
    return Play(Bubble, "C5 G5", 0.07)
        .Add(0, Whoosh(600, 2400, 0.18), 0.2)
        .Add(0.14, Play(Chime, "E6", 0.1), 0.5);
}

Track Back() {
    return Play(Bubble, "E5 C5", 0.075).Add(0, Whoosh(1800, 500, 0.18), 0.2);
}

Track CoinAppear() {
    return Play(Chime, "G6 E6 A6 G6 C7 A6 D7 E7", 0.04).Add(0, Whoosh(1500, 4000, 0.3), 0.15);
}

Track CoinCollect() {
    return Play(Chime, "G6", 0.1).Scale(0.6).Add(0.035, Play(Chime, "C7", 0.1));
}

/// Two heartbeats under a warm chord.
Track Life() {
    return Play(Flute, "E5 G5 E5+C6 - - -", 0.1)
        .Add(0.2, Play(Bell, "C6 E6", 0.1), 0.5)
        .Add(0, Kick(), 0.8)
        .Add(0.2, Kick(), 0.6);
}

Track BombTick() {
    return Play(WoodBlock, "D6 A5", 0.13).Add(0, Crack(5500, 0.06), 0.12);
}

Track Cloak() {
    return Whoosh(2200, 450, 0.34).Add(0.05, Glide(Pitch("E5"), Pitch("A4"), 0.3), 0.25);
}

Track IceBreak() {
    return Crack(3200, 0.015)
        .Add(0.03, Crack(1900, 0.025), 0.8)
        .Add(0.06, Crack(5200, 0.05), 0.4)
        .Add(0.03, Play(Chime, "E7 B6 G7 D7 . A6 . E7", 0.032), 0.45);
}

/// A snap, and the twang of the loose end.
Track RopeBreak() {
    return Crack(1500, 0.014)
        .Add(0.01, Play(Pluck, "G3", 0.25), 0.6)
        .Add(0.02, Glide(Pitch("G4"), Pitch("G5"), 0.16), 0.4);
}

Track PowerUp() {
    return Play(Pluck, "C5 D5 E5 G5 A5 C6 - - -", 0.045)
        .Add(0, Whoosh(600, 4000, 0.4), 0.4)
        .Add(0.23, Play(Bell, "G6", 0.1), 0.5);
}

/// Notes played backwards, like a tape rewinding.
Track Undo() {
    Track notes = Play(Chime, "C5 E5 G5 C6", 0.07);
    // Cutting the ring at 0.32 s fixes the reversed timing: notes that began at 0.21, 0.14, 0.07
    // and 0 s now peak at 0.11, 0.18, 0.25 and 0.32. The last peak is C5, which the bubble
    // repeats.
    notes.samples.resize(ToSamples(0.32));
    Track track{{notes.samples.rbegin(), notes.samples.rend()}};
    // The cut end now comes first, in mid-ring, and the fade-in keeps it from clicking.
    return track.Fade(0.04, 0.01).Add(0.32, Play(Bubble, "C5", 0.1), 0.7);
}

Track Hint() {
    return Play(Bell, "A5 E6 . A6", 0.07).Add(0.28, Play(Chime, "E7 C7 E7", 0.06), 0.2);
}

Track Shuffle() {
    return Play(WoodBlock, "C5 G5 D5 A5 E5 C6 G5 D6", 0.055)
        .Add(0, Whoosh(500, 2000, 0.26), 0.35)
        .Add(0.22, Whoosh(2400, 800, 0.26), 0.35)
        .Add(0.46, Play(Marimba, "G5+C6", 0.1), 0.3);
}

Track PowerUpReward() {
    return Play(Marimba, "F5+A5 . G5+B5 G5+C6", 0.085).Add(0.26, Play(Bell, "C6 G6 C7", 0.06), 0.7);
}

Track Slider() {
    return Play(Bubble, "C5 D5 E5 F5 G5 A5 B5 C6", 0.06);
}

// WriteSounds turns the name into a file name, so a duplicate would overwrite the earlier sound.
constexpr Effect EFFECTS[] = {
    {"match", Match, EVENT},
    {"complete", Complete, FANFARE},
    {"fail", Fail, EVENT},
    {"click", Click, TOUCH},
    {"click_blocked", ClickBlocked, TOUCH},
    {"button", Button, TOUCH},
    {"popup", Popup, TOUCH},
    {"back", Back, TOUCH},
    {"coin_appear", CoinAppear, TOUCH},
    {"coin_collect", CoinCollect, {.loudness = -22, .reverb = 0.08}},
    {"life", Life, EVENT},
    {"bomb_tick", BombTick, TOUCH},
    {"cloak", Cloak, EVENT},
    {"ice_break", IceBreak, EVENT},
    {"rope_break", RopeBreak, EVENT},
    {"power_up", PowerUp, EVENT},
    {"undo", Undo, EVENT},
    {"hint", Hint, EVENT},
    {"shuffle", Shuffle, EVENT},
    {"power_up_reward", PowerUpReward, EVENT},
    {"slider", Slider, TOUCH},
};

} // namespace

std::span<const Effect> Effects() {
    return EFFECTS;
}

} // namespace Synth
