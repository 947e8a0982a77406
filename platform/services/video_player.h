#pragma once

#include "platform/core/event.h"
#include "platform/scene/audio/audio_source.h"
#include "platform/scene/texture.h"
#include "platform/services/video_decoder.h"

#include <memory>
#include <string>

namespace Platform {

/// Plays a video file into a texture, with its sound through an audio source, in real time whatever the
/// time scale. The file is decoded off the main thread; every event here is raised on the main thread,
/// in a frame step.
///
/// Invariant: after `Prepare` exactly one of `prepareCompleted` and `errorReceived` is raised, unless the
/// player is stopped or prepared again first.
class VideoPlayer final : public Component {
public:
    /// A full path, or a path under data/.
    std::string url;
    bool isLooping = true;
    /// Where the picture goes, stretched to the texture's size; made at the video's size when missing.
    std::shared_ptr<Texture> targetTexture;
    Ref<AudioSource> audioSource;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;
    /// At the end of each pass.
    Event<VideoPlayer&> loopPointReached;

    /// Starts decoding `url`. Without a video decoder the error follows in the next frame.
    void Prepare();
    bool IsPrepared() const { return isPrepared; }

    /// Prepares first when needed, and plays once prepared.
    void Play();
    /// Back to the start, silent, and nothing decoded.
    void Stop();
    bool IsPlaying() const { return isPlayDue; }

    /// The file's own size; zero until prepared.
    Vector2Int VideoSize() const { return isPrepared ? info.size : Vector2Int{}; }
    /// Seconds since play began, within the pass.
    double Time() const;

    void EachFrame() override;
    void WhenDisabled() override { Stop(); }

private:
    void Poll();
    void ShowFrame();

    std::unique_ptr<VideoStream> stream;
    VideoInfo info;
    double playTime = 0;
    bool isPreparing = false;
    bool isPrepared = false;
    bool isPlayDue = false;
    bool hasFailed = false;
};

} // namespace Platform
