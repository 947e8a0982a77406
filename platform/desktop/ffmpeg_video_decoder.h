#pragma once

#include "platform/services/video_decoder.h"

namespace Platform {

/// Videos through FFmpeg: any file that its demuxers and decoders read. The picture comes out as RGBA, the
/// sound as 16-bit samples at the file's rate, in one or two channels.
class FfmpegVideoDecoder final : public VideoDecoder {
public:
    std::unique_ptr<VideoStream> Open(const std::string& path, Vector2Int pictureSize) override;
};

} // namespace Platform
