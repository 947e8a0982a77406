#pragma once

#include "tools/sounds/synth/track.h"

/// Every sound starts and ends at zero. Struck instruments ring out however long the note is held.
namespace Synth {

Track Marimba(double frequency, double length);
Track Bell(double frequency, double length);
/// A small, quickly damped bell: coins and splinters of ice.
Track Chime(double frequency, double length);
Track WoodBlock(double frequency, double length);
/// A nylon string, damped when the note ends.
Track Pluck(double frequency, double length);
Track Bass(double frequency, double length);
/// A breathy toy flute whose vibrato grows on long notes.
Track Flute(double frequency, double length);
/// A mellow toy horn that opens and closes over the note.
Track Horn(double frequency, double length);
/// A slow, quiet bed for chords.
Track Pad(double frequency, double length);
/// A drop of water that rises into its note.
Track Bubble(double frequency, double length);

Track Kick();
Track Brush();
Track Shaker();

/// A round tone that slides from one frequency to another as it dies away.
Track Glide(double from, double to, double length);
/// Air that swells and fades while its colour moves from one frequency to another.
Track Whoosh(double from, double to, double length);
/// A burst of noise around `frequency` that dies in a few times `decay` seconds.
Track Crack(double frequency, double decay);

} // namespace Synth
