#include "platform/desktop/ffmpeg_video_decoder.h"

#include "platform/scene/audio/audio_clip.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Platform {
namespace {

/// How far the decoding thread runs ahead of the reader. Each frame is a whole RGBA picture.
constexpr size_t FRAMES_AHEAD = 6;

/// Bytes past a picture that the picture converter is free to write into.
constexpr size_t CONVERTER_SLACK = 64;

/// A video with no usable length still loops, one pass every this many seconds.
constexpr double FALLBACK_DURATION = 1;

[[noreturn]] void Fail(const std::string& what, int code = 0) {
    if (code == 0) throw std::runtime_error(what);
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, reason, sizeof reason);
    throw std::runtime_error(what + ": " + reason);
}

struct FormatDeleter {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResamplerDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

CodecPtr OpenCodec(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) Fail("no decoder for the stream");
    CodecPtr context{avcodec_alloc_context3(codec)};
    if (!context) Fail("out of memory");
    if (int code = avcodec_parameters_to_context(context.get(), stream.codecpar); code < 0)
        Fail("bad stream parameters", code);
    // One thread: the stream already has its own, and the game has others to feed.
    context->thread_count = 1;
    if (int code = avcodec_open2(context.get(), codec, nullptr); code < 0)
        Fail("cannot open the decoder", code);
    return context;
}

class FfmpegVideoStream final : public VideoStream {
public:
    FfmpegVideoStream(std::string path, Vector2Int pictureSize)
        : path(std::move(path)), pictureSize(pictureSize) {
        worker = std::thread([this] { Run(); });
    }

    ~FfmpegVideoStream() override {
        {
            std::lock_guard lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    State GetState() const override {
        std::lock_guard lock(mutex);
        return state;
    }

    std::string Error() const override {
        std::lock_guard lock(mutex);
        return error;
    }

    VideoInfo Info() const override {
        std::lock_guard lock(mutex);
        return info;
    }

    const AudioClip* Sound() const override {
        std::lock_guard lock(mutex);
        return state == State::Ready && !sound.samples.empty() ? &sound : nullptr;
    }

    bool ReadFrame(double seconds, std::span<uint8_t> rgba) override {
        std::unique_lock lock(mutex);
        if (state != State::Ready) return false;
        // The frame due is the last one whose time has come; a first frame stamped a little after the
        // start is shown from the start.
        bool dropped = false;
        while (ready.size() > 1 && ready[1].time <= seconds) {
            spare.push_back(std::move(ready.front().pixels));
            ready.pop_front();
            dropped = true;
        }
        if (ready.empty() || (ready.front().time > seconds && hasShown)) {
            if (dropped) wake.notify_all();
            return false;
        }
        Frame frame = std::move(ready.front());
        ready.pop_front();
        hasShown = true;
        lock.unlock();
        wake.notify_all();

        const bool fits = rgba.size() + CONVERTER_SLACK == frame.pixels.size();
        if (fits) std::memcpy(rgba.data(), frame.pixels.data(), rgba.size());
        lock.lock();
        spare.push_back(std::move(frame.pixels));
        return fits;
    }

private:
    struct Frame {
        double time = 0; ///< Since the first pass began.
        std::vector<uint8_t> pixels;
    };

    void Run() {
        try {
            Decode();
        } catch (const std::exception& failure) {
            std::lock_guard lock(mutex);
            state = State::Failed;
            error = failure.what();
            ready.clear();
        }
    }

    bool IsStopping() {
        std::lock_guard lock(mutex);
        return isStopping;
    }

    void Decode() {
        AVFormatContext* raw = nullptr;
        if (int code = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); code < 0)
            Fail("cannot open " + path, code);
        FormatPtr format{raw};
        if (int code = avformat_find_stream_info(format.get(), nullptr); code < 0)
            Fail("cannot read the streams of " + path, code);

        int videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) Fail(path + " has no picture");
        const AVStream& videoStream = *format->streams[videoIndex];
        CodecPtr video = OpenCodec(videoStream);
        if (video->width <= 0 || video->height <= 0) Fail(path + " has a picture of no size");

        const AudioClip decodedSound = DecodeSound(*format, path);
        if (av_seek_frame(format.get(), -1, 0, AVSEEK_FLAG_BACKWARD) < 0) ReopenAfterSound(format);

        VideoInfo known;
        known.size = {video->width, video->height};
        known.frameRate = av_q2d(av_guess_frame_rate(format.get(), format->streams[videoIndex], nullptr));
        known.duration = PassLength(*format, videoStream);
        if (known.duration <= 0) known.duration = FALLBACK_DURATION;
        {
            std::lock_guard lock(mutex);
            info = known;
            sound = decodedSound;
            state = State::Ready;
        }

        std::unique_ptr<SwsContext, ScalerDeleter> scaler;
        PacketPtr packet{av_packet_alloc()};
        FramePtr picture{av_frame_alloc()};
        if (!packet || !picture) Fail("out of memory");
        const double timeBase = av_q2d(format->streams[videoIndex]->time_base);
        const int64_t startPts = format->streams[videoIndex]->start_time == AV_NOPTS_VALUE
                                     ? 0
                                     : format->streams[videoIndex]->start_time;
        const Vector2Int out = pictureSize.x > 0 && pictureSize.y > 0 ? pictureSize : known.size;
        const size_t frameBytes = static_cast<size_t>(out.x) * out.y * 4;
        int pass = 0;
        int framesThisPass = 0;

        auto deliver = [&]() {
            while (avcodec_receive_frame(video.get(), picture.get()) == 0) {
                const int64_t pts = picture->best_effort_timestamp == AV_NOPTS_VALUE
                                        ? startPts
                                        : picture->best_effort_timestamp;
                double time = static_cast<double>(pts - startPts) * timeBase;
                if (time < 0 || time >= known.duration) time = std::clamp(time, 0.0, known.duration);
                time += pass * known.duration;

                std::vector<uint8_t> pixels;
                {
                    std::unique_lock lock(mutex);
                    wake.wait(lock, [&] { return isStopping || ready.size() < FRAMES_AHEAD; });
                    if (isStopping) return false;
                    if (!spare.empty()) {
                        pixels = std::move(spare.back());
                        spare.pop_back();
                    }
                }
                // The converter may write a little past the end of a row, so the last one gets room.
                pixels.resize(frameBytes + CONVERTER_SLACK);
                scaler.reset(sws_getCachedContext(scaler.release(), picture->width, picture->height,
                                                  static_cast<AVPixelFormat>(picture->format), out.x, out.y,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
                if (!scaler) Fail("cannot convert the picture");
                // Written bottom row first, as textures are, by starting at the last row and going up.
                const int stride = out.x * 4;
                uint8_t* rows[4] = {pixels.data() + static_cast<size_t>(out.y - 1) * stride};
                int strides[4] = {-stride};
                sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, rows, strides);
                av_frame_unref(picture.get());
                ++framesThisPass;

                std::lock_guard lock(mutex);
                ready.push_back({time, std::move(pixels)});
            }
            return true;
        };

        while (!IsStopping()) {
            int code = av_read_frame(format.get(), packet.get());
            if (code >= 0) {
                if (packet->stream_index == videoIndex) avcodec_send_packet(video.get(), packet.get());
                av_packet_unref(packet.get());
                if (!deliver()) return;
                continue;
            }
            if (code != AVERROR_EOF) Fail("cannot read " + path, code);
            // The end of a pass: drain the decoder, then start again from the top.
            avcodec_send_packet(video.get(), nullptr);
            if (!deliver()) return;
            if (framesThisPass == 0) Fail(path + " has no decodable picture");
            avcodec_flush_buffers(video.get());
            if (int seek = av_seek_frame(format.get(), videoIndex, startPts, AVSEEK_FLAG_BACKWARD); seek < 0)
                Fail("cannot go back to the start of " + path, seek);
            ++pass;
            framesThisPass = 0;
        }
    }

    /// Some demuxers cannot seek to the start; opening the file again always gets there.
    void ReopenAfterSound(FormatPtr& format) {
        AVFormatContext* raw = nullptr;
        if (int code = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); code < 0)
            Fail("cannot open " + path + " again", code);
        format.reset(raw);
        if (int code = avformat_find_stream_info(format.get(), nullptr); code < 0)
            Fail("cannot read the streams of " + path, code);
    }

    static double PassLength(const AVFormatContext& format, const AVStream& stream) {
        if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
            return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
        if (format.duration > 0 && format.duration != AV_NOPTS_VALUE)
            return static_cast<double>(format.duration) / AV_TIME_BASE;
        return 0;
    }

    /// The whole soundtrack, read ahead of the picture: a short clip loops on the audio device by itself.
    /// A soundtrack that cannot be decoded is left out, and the video plays silent.
    static AudioClip DecodeSound(AVFormatContext& format, const std::string& path) {
        AudioClip clip;
        clip.name = path;
        int index = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0) return clip;
        try {
            CodecPtr audio = OpenCodec(*format.streams[index]);
            const int channels = std::min(audio->ch_layout.nb_channels, 2);
            if (channels <= 0 || audio->sample_rate <= 0) return clip;
            AVChannelLayout layout;
            av_channel_layout_default(&layout, channels);
            SwrContext* rawResampler = nullptr;
            if (swr_alloc_set_opts2(&rawResampler, &layout, AV_SAMPLE_FMT_S16, audio->sample_rate,
                                    &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0)
                return clip;
            std::unique_ptr<SwrContext, ResamplerDeleter> resampler{rawResampler};
            if (swr_init(resampler.get()) < 0) return clip;
            clip.sampleRate = audio->sample_rate;
            clip.channels = channels;

            PacketPtr packet{av_packet_alloc()};
            FramePtr frame{av_frame_alloc()};
            auto drain = [&] {
                while (avcodec_receive_frame(audio.get(), frame.get()) == 0) {
                    const int room = swr_get_out_samples(resampler.get(), frame->nb_samples);
                    const size_t at = clip.samples.size();
                    clip.samples.resize(at + static_cast<size_t>(room) * channels);
                    auto* out = reinterpret_cast<uint8_t*>(clip.samples.data() + at);
                    int made =
                        swr_convert(resampler.get(), &out, room,
                                    const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
                    clip.samples.resize(at + static_cast<size_t>(std::max(made, 0)) * channels);
                    av_frame_unref(frame.get());
                }
            };
            while (av_read_frame(&format, packet.get()) >= 0) {
                if (packet->stream_index == index) avcodec_send_packet(audio.get(), packet.get());
                av_packet_unref(packet.get());
                drain();
            }
            avcodec_send_packet(audio.get(), nullptr);
            drain();
        } catch (const std::exception&) {
            clip.samples.clear();
        }
        return clip;
    }

    const std::string path;
    const Vector2Int pictureSize;
    std::thread worker;

    mutable std::mutex mutex;
    std::condition_variable wake;
    State state = State::Preparing;
    std::string error;
    VideoInfo info;
    AudioClip sound;
    std::deque<Frame> ready;
    std::vector<std::vector<uint8_t>> spare;
    bool hasShown = false;
    bool isStopping = false;
};

} // namespace

std::unique_ptr<VideoStream> FfmpegVideoDecoder::Open(const std::string& path, Vector2Int pictureSize) {
    return std::make_unique<FfmpegVideoStream>(path, pictureSize);
}

} // namespace Platform
