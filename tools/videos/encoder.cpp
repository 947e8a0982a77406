/*
 * Encodes a movie with the FFmpeg libraries, pulling pictures one by one from the movie's callback
 * and cutting its sound into encoder-sized blocks. The order is fixed: both encoders are opened
 * and their parameters copied to the streams before the header is written, and both are drained
 * before the trailer. Errors reported through Check end the work with an exception.
 */
#include "encoder.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Videos {
namespace {

// FFmpeg reports failure as a negative code; zero and positive values count as success.
void Check(int code, const char* what) {
    if (code >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, reason, sizeof reason);
    throw std::runtime_error(std::string(what) + ": " + reason);
}

/// Sends one frame (or the end, for null) and writes every packet that comes back.
void Flush(AVFormatContext* format, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "encoding");
    AVPacket* packet = av_packet_alloc();
    // One frame may yield no packet or several. The loop normally stops when the encoder wants
    // more input or, after the end was sent, has nothing left.
    while (avcodec_receive_packet(codec, packet) == 0) {
        // Writing the header may change the stream's time base, so it is read here, for each
        // packet, and not assumed to equal the encoder's.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, ready for the next receive.
        Check(av_interleaved_write_frame(format, packet), "writing");
    }
    av_packet_free(&packet);
}

AVCodecContext* OpenEncoder(AVCodecID id, AVFormatContext* format,
                            const std::function<void(AVCodecContext*)>& setUp) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) throw std::runtime_error(std::string("no encoder for ") + avcodec_get_name(id));
    AVCodecContext* context = avcodec_alloc_context3(codec);
    setUp(context);
    // MP4 keeps the codec's setup data in the file header, not in the key frames. The encoder must
    // know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(context, codec, nullptr), "opening an encoder");
    return context;
}

} // namespace

void Encode(const Movie& movie, const std::string& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()), "making the file");

    AVCodecContext* video = OpenEncoder(AV_CODEC_ID_MPEG4, format, [&](AVCodecContext* c) {
        c->width = movie.width;
        c->height = movie.height;
        // One tick is one picture, so a picture's timestamp is simply its index.
        c->time_base = {1, movie.framesPerSecond};
        c->framerate = {movie.framesPerSecond, 1};
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        // One key frame a second.
        c->gop_size = movie.framesPerSecond;
        // Without B-frames, packets come out in the order the pictures are shown.
        c->max_b_frames = 0;
        // A fixed quality: flat colours cost little, and the files stay small.
        c->flags |= AV_CODEC_FLAG_QSCALE;
        // The encoder counts quality in lambda units, so a quantiser of 8 is converted.
        c->global_quality = FF_QP2LAMBDA * 8;
    });
    AVStream* videoStream = avformat_new_stream(format, nullptr);
    // Copied after opening, because opening is what fills in the setup data that the header needs.
    Check(avcodec_parameters_from_context(videoStream->codecpar, video), "video parameters");
    videoStream->time_base = video->time_base;

    AVCodecContext* audio = OpenEncoder(AV_CODEC_ID_AAC, format, [&](AVCodecContext* c) {
        c->sample_rate = movie.sampleRate;
        // Planar floats: left and right lie in separate buffers, unlike the interleaved
        // `movie.sound`.
        c->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&c->ch_layout, 2);
        c->bit_rate = 96'000;
        c->time_base = {1, movie.sampleRate};
    });
    AVStream* audioStream = avformat_new_stream(format, nullptr);
    Check(avcodec_parameters_from_context(audioStream->codecpar, audio), "audio parameters");
    audioStream->time_base = audio->time_base;

    Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "opening the file");
    Check(avformat_write_header(format, nullptr), "writing the header");

    // Source and target sizes are equal, so this converts the colour format and does not resize.
    SwsContext* scaler =
        sws_getContext(movie.width, movie.height, AV_PIX_FMT_RGB24, movie.width, movie.height,
                       AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVFrame* picture = av_frame_alloc();
    picture->format = video->pix_fmt;
    picture->width = movie.width;
    picture->height = movie.height;
    Check(av_frame_get_buffer(picture, 0), "a picture buffer");

    AVFrame* samples = av_frame_alloc();
    samples->format = audio->sample_fmt;
    // The encoder sets its block size when opened; each sound frame must carry that many samples.
    samples->nb_samples = audio->frame_size;
    samples->sample_rate = audio->sample_rate;
    Check(av_channel_layout_copy(&samples->ch_layout, &audio->ch_layout), "a channel layout");
    Check(av_frame_get_buffer(samples, 0), "a sound buffer");

    // Pictures and sound in step, so that the file interleaves them evenly.
    const int64_t totalSamples = static_cast<int64_t>(movie.sound.size() / 2);
    int64_t sampleAt = 0;
    for (int index = 0; index < movie.frameCount; ++index) {
        const std::vector<uint8_t> rgb = movie.frame(index);
        const uint8_t* source[1] = {rgb.data()};
        const int stride[1] = {movie.width * 3};
        // The encoder may still refer to the buffer from the previous round; if so, this gives the
        // frame one of its own.
        Check(av_frame_make_writable(picture), "a writable picture");
        sws_scale(scaler, source, stride, 0, movie.height, picture->data, picture->linesize);
        picture->pts = index;
        // With the fixed-quality flag set, the encoder takes the quality from each picture.
        picture->quality = video->global_quality;
        Flush(format, video, videoStream, picture);

        // The sound due by the end of this picture. With 176400 samples over 96 pictures, the
        // first reaches 1837, room for one block of 1024; the second reaches 3675, room for two
        // more. After the last picture the loop runs until all sound is sent.
        const int64_t soundUntil = totalSamples * (index + 1) / movie.frameCount;
        while (sampleAt + audio->frame_size <= soundUntil ||
               (index == movie.frameCount - 1 && sampleAt < totalSamples)) {
            Check(av_frame_make_writable(samples), "a writable sound buffer");
            auto* left = reinterpret_cast<float*>(samples->data[0]);
            auto* right = reinterpret_cast<float*>(samples->data[1]);
            for (int i = 0; i < audio->frame_size; ++i) {
                const int64_t at = sampleAt + i;
                // The last block may run past the end of the sound and is filled up with silence.
                left[i] = at < totalSamples ? movie.sound[at * 2] : 0;
                right[i] = at < totalSamples ? movie.sound[at * 2 + 1] : 0;
            }
            samples->pts = sampleAt;
            Flush(format, audio, audioStream, samples);
            sampleAt += audio->frame_size;
        }
    }
    // A null frame makes the encoder hand over what it still holds, which has to reach the file
    // before the trailer.
    Flush(format, video, videoStream, nullptr);
    Flush(format, audio, audioStream, nullptr);
    Check(av_write_trailer(format), "writing the index");

    sws_freeContext(scaler);
    av_frame_free(&picture);
    av_frame_free(&samples);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    // Freeing the format context does not close the file, so it is closed first, while the context
    // still holds it.
    avio_closep(&format->pb);
    avformat_free_context(format);
}

} // namespace Videos
