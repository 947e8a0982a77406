/*
 * Checks how WAV bytes become samples, then measures the sounds the game ships. A small WAV held
 * in memory is parsed as it stands, with single bytes changed, and cut short at each length. The
 * shipped sounds are listed and loaded by name while a stage exists, then judged on their peak,
 * loudness, ends and loop seam.
 */
#include "platform/core/errors.h"
#include "platform/core/resources.h"
#include "platform/scene/audio/audio_clip.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Testing {
namespace {

using namespace std::string_literals;
using namespace testing;

constexpr double FULL_SCALE = 32768;

/// Stereo at 8000 Hz, with a note of odd length between its format and its two frames.
const std::string WAV = "RIFF\x38\0\0\0WAVE"
                        "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
                        "note\3\0\0\0hey\0"
                        "data\x08\0\0\0\1\0\xff\xff\0\x80\xff\x7f"s;

// Overwrites one byte of a copy, so the length and the other bytes stay as they were and a failure
// can come only from that byte.
std::string WithByte(size_t at, char value) {
    return std::string(WAV).replace(at, 1, 1, value);
}

/// The level of the loudest tenth of a second, in decibels of full scale.
double Loudness(const AudioClip& clip) {
    const size_t window = static_cast<size_t>(clip.sampleRate / 10);
    double energy = 0, most = 0;
    // Slides a window along the clip: each sample adds its square, and the one that drops out of
    // the window takes its own away.
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        energy += std::pow(clip.samples[i] / FULL_SCALE, 2);
        if (i >= window) energy -= std::pow(clip.samples[i - window] / FULL_SCALE, 2);
        most = std::max(most, energy);
    }
    // The mean of squares is a power, hence 10 and not 20: a steady half of full scale gives 0.25,
    // about -6 dB. A clip shorter than the window is still divided by the whole window, so it
    // reads quieter.
    return 10 * std::log10(most / static_cast<double>(window));
}

TEST(AudioClip, ReadsTheSamplesPastChunksItDoesNotKnow) {
    const AudioClip clip = AudioClip::FromWav("beep", WAV);
    EXPECT_THAT(clip.samples, ElementsAre(1, -1, -32768, 32767));
    // Four samples in two channels make two frames, and the length counts frames.
    EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / 8000);
}

TEST(AudioClip, AMalformedFileIsReportedWithItsNameAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {WithByte(8, 'X'), "not a WAV file"},
        {WithByte(16, 4), "not 16-bit PCM"},
        {WithByte(20, 3), "not 16-bit PCM"},
        {WithByte(34, 8), "not 16-bit PCM"},
        {WithByte(22, 0), "neither mono nor stereo"},
        {WithByte(25, 0), "sample rate"},
        {WithByte(48, 'X'), "\"data\" chunk is missing"},
        {WithByte(52, 6), "incomplete"},
        {WithByte(55, '\xff'), "cut short"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&wav = bytes] { AudioClip::FromWav("beep", wav); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("sounds/beep.wav: "), HasSubstr(reason))));

    // Stops one byte short of the whole file, which is valid; an empty string must be refused too.
    for (size_t size = 0; size < WAV.size(); ++size)
        EXPECT_THROW(AudioClip::FromWav("beep", WAV.substr(0, size)), DataError) << size;
}

TEST(ShippedSounds, AreMatchedInLoudnessAndNeitherClipNorClick) {
    Stage stage;
    const auto files = Resources::List("sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const AudioClip& clip = *AudioClip::Load(std::filesystem::path(file).stem().string());
        const auto [lowest, highest] = std::ranges::minmax(clip.samples);
        // The negation is done in int, so a lowest sample of -32768 gives 32768 instead of
        // overflowing.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.7 * FULL_SCALE);
        EXPECT_NEAR(Loudness(clip), -18.5, 4);
        if (clip.name == "music") continue;
        // A one-shot sound that began or ended away from zero would jump there, which is heard as
        // a click.
        EXPECT_EQ(clip.samples.front(), 0);
        EXPECT_EQ(clip.samples.back(), 0);
    }
}

TEST(ShippedSounds, TheMusicLoopsWithoutASeam) {
    Stage stage;
    const AudioClip& music = *AudioClip::Load("music");
    EXPECT_GT(music.Length(), 40);

    // The step back to the start is like those just before it, and the last notes still ring there.
    const auto& samples = music.samples;
    int largestStep = 0;
    for (size_t i = samples.size() - 100; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // A flat ending would make the limit below zero, and a silent start would then pass unnoticed.
    EXPECT_GT(largestStep, 0);
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

} // namespace
} // namespace Testing
