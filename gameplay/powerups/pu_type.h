#pragma once

#include "platform/core/enum_names.h"

namespace Corvane::Stavoro {

/// The power-ups of a level. Shop packs and season rewards number them differently and map to these.
enum class PUType { Undo = 0, Hint = 1, Shuffle = 2 };
ENUM_NAMES(PUType, Undo, Hint, Shuffle);

/// One power-up and how many of it.
struct PUPrice {
    PUType powerUpType = PUType::Undo;
    int amount = 0;
};

} // namespace Corvane::Stavoro
