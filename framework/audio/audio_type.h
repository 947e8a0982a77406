#pragma once

#include <array>

namespace Corvane {

/// Each has a volume of its own. The numbers are stored in the save.
enum class AudioType { Music = 0, Sound = 1 };

inline constexpr std::array AUDIO_TYPES = {AudioType::Music, AudioType::Sound};

} // namespace Corvane
