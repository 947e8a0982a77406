#pragma once

#include "platform/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

struct AudioClip;

/// What is known of a video once it is prepared.
struct VideoInfo {
    Vector2Int size;      ///< The file's own, in pixels.
    double duration = 0;  ///< Of one pass, in seconds; above 0.
    double frameRate = 0; ///< Frames a second, as the file gives it.
};

/// One video file, decoded on a thread of its own from the moment it is opened, over and over, a few
/// frames ahead of the reader. Every member is called from one thread, the one that opened it.
///
/// Invariant: after `Failed` nothing else changes; after `Ready` the info and the sound stay fixed.
class VideoStream {
public:
    enum class State { Preparing, Ready, Failed };

    /// Stops the decoding thread and waits for it.
    virtual ~VideoStream() = default;

    virtual State GetState() const = 0;

    /// Why it failed; empty otherwise.
    virtual std::string Error() const = 0;

    /// Valid once `Ready`.
    virtual VideoInfo Info() const = 0;

    /// The whole soundtrack, one pass long; null when the file has none. Valid once `Ready`.
    virtual const AudioClip* Sound() const = 0;

    /// Writes the frame that is due `seconds` after the first pass began (later passes repeat the first)
    /// into `rgba`, of the picture size asked for with four bytes a pixel and the bottom row first. False,
    /// and `rgba` untouched, when the frame due is the one written last, or is not decoded yet.
    virtual bool ReadFrame(double seconds, std::span<uint8_t> rgba) = 0;
};

/// Opens videos. A launch that is given none shows no video and fails every one that it is asked for.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Never null: a file that is missing or that cannot be decoded gives a stream that fails. Its pictures
    /// come out stretched to `pictureSize`, or at the file's own size when that is zero.
    virtual std::unique_ptr<VideoStream> Open(const std::string& path, Vector2Int pictureSize) = 0;
};

} // namespace Platform
