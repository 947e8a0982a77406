/*
 * Parses 16-bit PCM WAV data into clips and keeps the loaded ones by name. `Load` looks among
 * those first, and only on a miss reads the file and passes it to `FromWav`, which checks the file
 * header, then the format, then the samples. Malformed data throws a `DataError` before anything
 * is stored, so a later `Load` tries again. `Find` suits sounds that may be absent, as it returns
 * null for them.
 */
#include "platform/scene/audio/audio_clip.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"

#include <map>

namespace Platform {
namespace {

// "RIFF", a four-byte size and "WAVE".
constexpr size_t FILE_HEADER_SIZE = 12;
// A four-byte id and a four-byte size. The same distance leads to "WAVE" in the file header.
constexpr size_t CHUNK_HEADER_SIZE = 8;
constexpr size_t SAMPLE_SIZE = sizeof(int16_t);

// The layout of the "fmt " chunk.
constexpr size_t ENCODING_AT = 0;
constexpr size_t CHANNELS_AT = 2;
constexpr size_t SAMPLE_RATE_AT = 4;
constexpr size_t SAMPLE_BITS_AT = 14;
constexpr size_t FORMAT_SIZE = 16;

constexpr uint16_t PCM_ENCODING = 1;
constexpr uint32_t MIN_SAMPLE_RATE = 8'000;
constexpr uint32_t MAX_SAMPLE_RATE = 192'000;

struct LoadedClips {
    // A map's entries do not move, so pointers from `Load` stay valid as more clips are added.
    std::map<std::string, AudioClip, std::less<>> byName;
};

std::string FileOf(std::string_view name) {
    return "sounds/" + std::string(name) + ".wav";
}

template <class Unsigned>
Unsigned LittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast to `uint8_t` stops a byte above 127 from being extended as a negative number. Bytes
    // 0x80 0x3E give 0x3E80, or 16000.
    for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= uint32_t{uint8_t(bytes[at + i])} << 8 * i;
    return static_cast<Unsigned>(value);
}

/// The body of the first chunk with that id. Others, such as an editor's notes, are passed over.
std::string_view Chunk(const std::string& file, std::string_view bytes, const std::string& id) {
    // A whole chunk header must remain, or reading the size would run past the end.
    for (size_t at = FILE_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= bytes.size();) {
        // The size follows the id, so `id` must have four characters.
        const size_t size = LittleEndian<uint32_t>(bytes, at + id.size());
        const std::string_view body = bytes.substr(at + CHUNK_HEADER_SIZE, size);
        // `substr` stops at the end of the data, so a short body reveals a size that claims too
        // much.
        if (body.size() < size) throw DataError(file, "", "the file is cut short");
        if (bytes.substr(at).starts_with(id)) return body;
        // Chunks are padded to an even size.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    throw DataError(file, "", "the \"" + id + "\" chunk is missing");
}

void ReadFormat(const std::string& file, std::string_view format, AudioClip& clip) {
    // The length is tested first, which keeps the reads after it within the chunk.
    if (format.size() < FORMAT_SIZE || LittleEndian<uint16_t>(format, ENCODING_AT) != PCM_ENCODING ||
        LittleEndian<uint16_t>(format, SAMPLE_BITS_AT) != 8 * SAMPLE_SIZE)
        throw DataError(file, "", "the samples are not 16-bit PCM");

    clip.channels = LittleEndian<uint16_t>(format, CHANNELS_AT);
    if (clip.channels != 1 && clip.channels != 2) throw DataError(file, "", "it is neither mono nor stereo");

    const auto sampleRate = LittleEndian<uint32_t>(format, SAMPLE_RATE_AT);
    // Compared while still unsigned, so a huge value cannot turn negative in the conversion to
    // int.
    if (sampleRate < MIN_SAMPLE_RATE || sampleRate > MAX_SAMPLE_RATE)
        throw DataError(file, "", "the sample rate is out of range");
    clip.sampleRate = static_cast<int>(sampleRate);
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    auto& byName = Launch::State<LoadedClips>().byName;
    if (const auto loaded = byName.find(name); loaded != byName.end()) return &loaded->second;
    return &byName.emplace(name, FromWav(name, Resources::Read(FileOf(name)))).first->second;
}

const AudioClip* AudioClip::Find(std::string_view name) {
    return Resources::Exists(FileOf(name)) ? Load(name) : nullptr;
}

AudioClip AudioClip::FromWav(std::string_view name, std::string_view bytes) {
    const std::string file = FileOf(name);
    if (bytes.size() < FILE_HEADER_SIZE || !bytes.starts_with("RIFF") ||
        !bytes.substr(CHUNK_HEADER_SIZE).starts_with("WAVE"))
        throw DataError(file, "", "it is not a WAV file");

    AudioClip clip{.name = std::string(name)};
    // Must come before the samples, whose check needs the channel count.
    ReadFormat(file, Chunk(file, bytes, "fmt "), clip);

    const std::string_view data = Chunk(file, bytes, "data");
    // The data must hold whole frames: in stereo a frame is 4 bytes, so 10 bytes are refused.
    if (data.empty() || data.size() % (SAMPLE_SIZE * static_cast<size_t>(clip.channels)) != 0)
        throw DataError(file, "", "the samples are missing or incomplete");
    // Counts the samples of both channels, which alternate in stereo: 8 bytes give 4 samples, two
    // for each side.
    clip.samples.resize(data.size() / SAMPLE_SIZE);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(LittleEndian<uint16_t>(data, i * SAMPLE_SIZE));
    return clip;
}

} // namespace Platform
