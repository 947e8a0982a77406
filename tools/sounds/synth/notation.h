#pragma once

#include "tools/sounds/synth/track.h"

#include <string_view>
#include <vector>

namespace Synth {

/// Sounds one note: its frequency in hertz and how long it is held, in seconds.
using Instrument = Track (*)(double frequency, double length);

/// The frequency of a note such as "A4" (440), "F#5" or "Bb2". Throws on anything else.
double Pitch(std::string_view note);

/// The words of a space-separated list.
std::vector<std::string_view> Words(std::string_view text);

/// Plays one word every `step` seconds: a note, several joined by "+", "-" to hold the last or "." to
/// rest. Bar lines "|" take no time. `swing` delays every second step by that share of a step.
Track Play(Instrument instrument, std::string_view notes, double step, double swing = 0);

} // namespace Synth
