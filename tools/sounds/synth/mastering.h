#pragma once

#include "tools/sounds/synth/track.h"

namespace Synth {

struct Mastering {
    /// The level of the loudest tenth of a second, in decibels of full scale, with deep bass discounted
    /// as the ear discounts it. A spiky sound ends up quieter if its peak would come near full scale.
    double loudness = -17;
    /// How much of a small room's echo is mixed in.
    double reverb = 0.15;
};

/// Finishes a sound that plays once: it starts and ends at zero, with no silent tail.
Track MasterOneShot(Track track, const Mastering& mastering);

/// Finishes a loop of exactly `seconds`: what rings past its end is heard under its start, so it has
/// no seam.
Track MasterLoop(Track track, double seconds, const Mastering& mastering);

} // namespace Synth
