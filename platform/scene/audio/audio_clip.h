#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A sound from data/sounds. Clips last as long as the launch and are passed around as `const AudioClip*`.
struct AudioClip {
    std::string name; ///< Its path without the extension: "match".
    int sampleRate = 0;
    int channels = 1;
    std::vector<int16_t> samples; ///< Channels interleaved.

    /// Throws a `DataError` for a missing or malformed file.
    static const AudioClip* Load(std::string_view name);

    /// Null when there is no such file.
    static const AudioClip* Find(std::string_view name);

    /// Decodes a WAV file of 16-bit PCM, mono or stereo. Throws a `DataError` for anything else.
    static AudioClip FromWav(std::string_view name, std::string_view bytes);

    /// In seconds, at pitch 1.
    double Length() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

} // namespace Platform
