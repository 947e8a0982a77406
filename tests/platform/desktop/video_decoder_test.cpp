#include "platform/core/files.h"
#include "platform/desktop/ffmpeg_video_decoder.h"
#include "platform/scene/audio/audio_clip.h"
#include "tests/support/test_back_ends.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

const std::string DATA = STAVORO_DATA_FOLDER;

bool Settles(VideoStream& stream) {
    for (int i = 0; i < 500 && stream.GetState() == VideoStream::State::Preparing; ++i)
        std::this_thread::sleep_for(10ms);
    return stream.GetState() != VideoStream::State::Preparing;
}

/// Asks for the frame due at `seconds` until the decoder has caught up with it, as a player that asks
/// every frame would.
bool ReadsFrame(VideoStream& stream, double seconds, std::vector<uint8_t>& rgba) {
    bool hasRead = false;
    for (int i = 0, quiet = 0; i < 2000 && quiet < 20; ++i) {
        const bool read = stream.ReadFrame(seconds, rgba);
        hasRead = hasRead || read;
        quiet = read || !hasRead ? 0 : quiet + 1;
        std::this_thread::sleep_for(2ms);
    }
    return hasRead;
}

Color PixelAt(const std::vector<uint8_t>& rgba, Vector2Int size, int x, int yFromTop) {
    const size_t at = (static_cast<size_t>(size.y - 1 - yFromTop) * size.x + x) * 4;
    return Color(rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f);
}

struct ShippedVideo {
    const char* file;
    Color sky; ///< The top left corner of every frame.
};

class VideoDecoderThreadTest : public testing::TestWithParam<ShippedVideo> {};

TEST_P(VideoDecoderThreadTest, AShippedVideoDecodesWithItsSoundAndLoopsBackToItsFirstPicture) {
    FfmpegVideoDecoder decoder;
    const auto stream = decoder.Open(DATA + "/" + GetParam().file, {});
    ASSERT_TRUE(Settles(*stream));
    ASSERT_EQ(stream->GetState(), VideoStream::State::Ready) << stream->Error();

    const VideoInfo info = stream->Info();
    EXPECT_EQ(info.size, Vector2Int(360, 640));
    EXPECT_NEAR(info.duration, 4, 0.1);
    ASSERT_NE(stream->Sound(), nullptr);
    EXPECT_EQ(stream->Sound()->channels, 2);
    EXPECT_NEAR(stream->Sound()->Length(), info.duration, 0.1);

    std::vector<uint8_t> first(static_cast<size_t>(info.size.x) * info.size.y * 4);
    ASSERT_TRUE(ReadsFrame(*stream, 0, first));
    const Color corner = PixelAt(first, info.size, 2, 2);
    EXPECT_NEAR(corner.r, GetParam().sky.r, 0.05f);
    EXPECT_NEAR(corner.g, GetParam().sky.g, 0.05f);
    EXPECT_NEAR(corner.b, GetParam().sky.b, 0.05f);
    EXPECT_EQ(corner.a, 1);
    // The same frame is not written twice.
    std::vector<uint8_t> again = first;
    EXPECT_FALSE(stream->ReadFrame(0, again));

    // Half a pass on, the picture has moved; a pass on, it is the first picture again.
    std::vector<uint8_t> middle = first;
    ASSERT_TRUE(ReadsFrame(*stream, info.duration / 2, middle));
    EXPECT_NE(middle, first);
    std::vector<uint8_t> looped = middle;
    ASSERT_TRUE(ReadsFrame(*stream, info.duration + 0.01, looped));
    size_t differing = 0;
    for (size_t i = 0; i < looped.size(); ++i) differing += std::abs(looped[i] - first[i]) > 8;
    EXPECT_LT(differing, looped.size() / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Promotions, VideoDecoderThreadTest,
    testing::Values(ShippedVideo{"promo/pebble_park.mp4", Color(0xBF / 255.0f, 0xEB / 255.0f, 0xD9 / 255.0f)},
                    ShippedVideo{"promo/kite_cup.mp4", Color(0x4F / 255.0f, 0xA8 / 255.0f, 0xF0 / 255.0f)}));

TEST(VideoDecoderThreadTest, PicturesAreStretchedToTheSizeAskedFor) {
    FfmpegVideoDecoder decoder;
    const auto stream = decoder.Open(DATA + "/promo/kite_cup.mp4", {90, 80});
    ASSERT_TRUE(Settles(*stream));
    std::vector<uint8_t> rgba(90 * 80 * 4);
    EXPECT_TRUE(ReadsFrame(*stream, 0, rgba));
    EXPECT_EQ(stream->Info().size, Vector2Int(360, 640));
}

TEST(VideoDecoderThreadTest, AMissingOrDamagedFileFailsAndSaysWhy) {
    TemporaryFolder folder;
    const std::string damaged = folder.Path() + "/damaged.mp4";
    std::string bytes = Files::Read(DATA + "/promo/pebble_park.mp4").substr(0, 4096);
    for (size_t i = 64; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    Files::WriteAtomically(damaged, bytes);
    const std::string text = folder.Path() + "/text.mp4";
    Files::WriteAtomically(text, "not a video at all");

    FfmpegVideoDecoder decoder;
    for (const std::string& path : {folder.Path() + "/missing.mp4", damaged, text}) {
        const auto stream = decoder.Open(path, {});
        ASSERT_TRUE(Settles(*stream)) << path;
        EXPECT_EQ(stream->GetState(), VideoStream::State::Failed) << path;
        EXPECT_THAT(stream->Error(), testing::Not(testing::IsEmpty()));
        std::vector<uint8_t> rgba(16);
        EXPECT_FALSE(stream->ReadFrame(0, rgba));
        EXPECT_EQ(stream->Sound(), nullptr);
    }
}

/// Whether the stream's end, and so its thread's, comes within `limit`. One that does not is left to its
/// thread, so that the test reports it rather than waiting for ever.
bool ClosesWithin(std::unique_ptr<VideoStream> stream, std::chrono::milliseconds limit) {
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> done = closed->get_future();
    std::thread([stream = std::move(stream), closed]() mutable {
        stream.reset();
        closed->set_value();
    }).detach();
    return done.wait_for(limit) == std::future_status::ready;
}

TEST(VideoDecoderThreadTest, AStreamClosedWhileItDecodesStopsAtOnce) {
    // A video loops, so its thread never runs out of work by itself: it stops only when told to, whether it
    // is reading the file, waiting for the reader to make room, or converting a picture.
    constexpr std::chrono::milliseconds LIMIT = 2s;
    const std::string video = DATA + "/promo/kite_cup.mp4";
    FfmpegVideoDecoder decoder;

    EXPECT_TRUE(ClosesWithin(decoder.Open(video, {}), LIMIT)) << "while it reads the file";

    auto waiting = decoder.Open(video, {});
    ASSERT_TRUE(Settles(*waiting));
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(ClosesWithin(std::move(waiting), LIMIT)) << "with every picture ahead made";

    auto read = decoder.Open(video, {});
    ASSERT_TRUE(Settles(*read));
    std::vector<uint8_t> rgba(static_cast<size_t>(read->Info().size.x) * read->Info().size.y * 4);
    for (double seconds = 0; seconds < 1; seconds += 0.25) ReadsFrame(*read, seconds, rgba);
    // Far ahead: every picture made is dropped, and the thread sets to work on the next ones.
    read->ReadFrame(60, rgba);
    EXPECT_TRUE(ClosesWithin(std::move(read), LIMIT)) << "while it makes the next pictures";
}

} // namespace
} // namespace Testing
