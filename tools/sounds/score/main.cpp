// stavoro_sounds DIR: synthesises every sound effect and the music into DIR (the game's are in data/sounds).

#include "tools/sounds/score/effects.h"
#include "tools/sounds/score/music.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Synth {
namespace {

// Puts out the lowest byte first whatever the machine's own order: 0x1234 as 16 bits gives 34,
// then 12. The argument's type sets how many bytes are written, so some calls name it: 8 *
// SAMPLE_BYTES alone is an int and would usually take four.
template <typename Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

/// Writes mono 16-bit PCM.
void WriteWav(const std::filesystem::path& path, const Track& track) {
    // The header bytes after the RIFF size field: 4 for WAVE, 8 + 16 for the format chunk and 8
    // for the head of the data chunk.
    constexpr std::uint32_t HEADER_REST = 36;
    constexpr std::uint32_t FORMAT_SIZE = 16;
    constexpr std::uint16_t PCM = 1;
    constexpr std::uint16_t CHANNELS = 1;
    constexpr std::uint16_t SAMPLE_BYTES = 2;
    const auto dataSize = static_cast<std::uint32_t>(track.samples.size() * SAMPLE_BYTES);

    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian<std::uint32_t>(out, HEADER_REST + dataSize);
    out << "WAVEfmt ";
    WriteLittleEndian(out, FORMAT_SIZE);
    WriteLittleEndian(out, PCM);
    WriteLittleEndian(out, CHANNELS);
    WriteLittleEndian<std::uint32_t>(out, SAMPLE_RATE);
    WriteLittleEndian<std::uint32_t>(out, SAMPLE_RATE * SAMPLE_BYTES);
    WriteLittleEndian(out, SAMPLE_BYTES);
    WriteLittleEndian<std::uint16_t>(out, 8 * SAMPLE_BYTES);
    out << "data";
    WriteLittleEndian(out, dataSize);
    for (const double sample : track.samples) {
        // Full scale is 1, which becomes 32767; -1 becomes -32767, stored as 0x8001. Samples must
        // keep within that range or they wrap round.
        WriteLittleEndian(out, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)));
    }
    // A failed open also ends up here, since the stream stays in its failed state through the
    // writes.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects()) {
        WriteWav(folder / (std::string(effect.name) + ".wav"),
                 MasterOneShot(effect.compose(), effect.mastering));
    }
    // Music masters its own track as a loop, so it skips MasterOneShot.
    WriteWav(folder / "music.wav", Music());
}

} // namespace
} // namespace Synth

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stavoro_sounds DIR\n";
        return 2;
    }
    try {
        Synth::WriteSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "stavoro_sounds: " << error.what() << '\n';
        return 1;
    }
}
