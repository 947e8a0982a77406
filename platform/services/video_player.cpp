/*
 * Drives a video from request to picture. `Prepare` opens a stream, and `EachFrame` polls it until
 * it is ready or has failed, then advances the play time and has the frame that is due written
 * into the texture. The wish to play is kept apart from the preparing state, so a `Play` made
 * early takes effect once the stream is ready. Listeners may stop or restart the player from
 * inside an event, so the state is settled before an event is raised and checked again where work
 * remains after it.
 */
#include "platform/services/video_player.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"
#include "platform/scene/game_object.h"

#include <cmath>
#include <filesystem>

namespace Platform {
namespace {

std::string FullPath(const std::string& url) {
    if (url.empty() || std::filesystem::path(url).is_absolute()) return url;
    return Resources::PathOf(url);
}

} // namespace

void VideoPlayer::Prepare() {
    stream.reset();
    isPrepared = false;
    hasFailed = false;
    playTime = 0;
    if (audioSource) audioSource->Stop();
    isPreparing = true;
    VideoDecoder* decoder = Services::Find<VideoDecoder>();
    if (!decoder) return; // Poll reports it.
    const Vector2Int size = targetTexture ? targetTexture->Size() : Vector2Int{};
    stream = decoder->Open(FullPath(url), size);
}

void VideoPlayer::Play() {
    // After a failure `Play` alone does not try again: `hasFailed` holds until `Stop` or `Prepare`
    // clears it.
    if (!isPreparing && !isPrepared && !hasFailed) Prepare();
    isPlayDue = true;
    if (isPrepared && audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void VideoPlayer::Stop() {
    isPlayDue = false;
    isPreparing = false;
    isPrepared = false;
    hasFailed = false;
    playTime = 0;
    stream.reset();
    if (audioSource) audioSource->Stop();
}

double VideoPlayer::Time() const {
    if (!isPrepared || info.duration <= 0) return 0;
    return std::fmod(playTime, info.duration);
}

void VideoPlayer::EachFrame() {
    Poll();
    if (!isPrepared) return;
    if (!isPlayDue) {
        ShowFrame(); // The first picture, as soon as it is decoded.
        return;
    }
    const double before = playTime;
    playTime += Time::UnscaledDeltaTime();
    // The play time runs on over all passes, so a pass ends when the whole number of durations
    // changes: with 4 seconds, going from 3.9 to 4.1 takes the floor from 0 to 1.
    if (std::floor(playTime / info.duration) > std::floor(before / info.duration)) {
        if (!isLooping) {
            ShowFrame();
            // Stopping comes before the event, so a listener that calls `Play` starts a fresh
            // preparation that is not undone here.
            Stop();
            loopPointReached.Raise(*this);
            return;
        }
        loopPointReached.Raise(*this);
        if (!isPrepared) return; // A listener stopped it.
    }
    ShowFrame();
}

void VideoPlayer::Poll() {
    if (!isPreparing) return;
    if (!stream) {
        isPreparing = false;
        hasFailed = true;
        errorReceived.Raise(*this, "no video decoder");
        return;
    }
    switch (stream->GetState()) {
    case VideoStream::State::Preparing: return;
    case VideoStream::State::Failed: {
        isPreparing = false;
        hasFailed = true;
        const std::string error = stream->Error();
        stream.reset();
        errorReceived.Raise(*this, error);
        return;
    }
    case VideoStream::State::Ready: break;
    }
    isPreparing = false;
    info = stream->Info();
    if (!targetTexture) targetTexture = std::make_shared<Texture>(info.size);
    if (audioSource) {
        audioSource->clip = stream->Sound();
        audioSource->loop = isLooping;
    }
    isPrepared = true;
    ShowFrame();
    prepareCompleted.Raise(*this);
    if (isPrepared && isPlayDue && audioSource && audioSource->clip) audioSource->Play();
}

void VideoPlayer::ShowFrame() {
    if (!stream || !targetTexture) return;
    if (stream->ReadFrame(playTime, targetTexture->Pixels())) targetTexture->Apply();
}

} // namespace Platform
