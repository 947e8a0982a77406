#pragma once

// Writes an MP4 file of MPEG-4 video and AAC sound, which every decoder of the game's reads.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Videos {

struct Movie {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
    int sampleRate = 0;
    /// Frame `index`, three bytes a pixel, top row first.
    std::function<std::vector<uint8_t>(int index)> frame;
    /// Stereo, interleaved, -1..1, as long as the pictures.
    std::vector<float> sound;
};

/// Throws a `std::runtime_error` that says what failed.
void Encode(const Movie& movie, const std::string& path);

} // namespace Videos
