#pragma once

// Reading levels. Whatever is returned has passed `CheckLevel`; anything else is a `DataError`.

#include "gameplay/levels/level_data.h"

#include <string_view>

namespace Corvane::Stavoro {

/// For a level from anywhere; `file` is the name that errors give it.
LevelData ParseLevel(std::string_view text, std::string_view file);

/// The levels of a folder under data/: 001.json onward, with no number left out. There must be at least
/// one that can be drawn once the player is past the last.
std::vector<LevelData> LoadLevels(std::string_view folder = "levels");

} // namespace Corvane::Stavoro
