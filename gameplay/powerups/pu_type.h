#pragma once

#include "platform/core/enum_names.h"

namespace Corvane::Stavoro {

/// The power-ups of a level. Shop packs and season rewards number them differently and map to these.
enum class PUType { Undo = 0, Hint = 1, Shuffle = 2 };
ENUM_NAMES(PUType, Undo, Hint, Shuffle);

} // namespace Corvane::Stavoro
