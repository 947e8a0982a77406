#pragma once

#include "tools/sounds/synth/mastering.h"

#include <span>
#include <string_view>

namespace Synth {

struct Effect {
    std::string_view name;
    Track (*compose)();
    Mastering mastering;
};

/// Every sound effect of the game. All are in C major, like the music that they play over.
std::span<const Effect> Effects();

} // namespace Synth
