#pragma once

#include "monetisation/promo/app_info.h"
#include "platform/services/video_player.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/fitters.h"

namespace Pellio {

/// The cross-promotion popup: it fades in over the screen, plays the app's video in a loop, shows the
/// app's description and offers its store page. A video that is missing, broken or slow leaves the popup
/// open with its buttons; closing it fades it out and hands it back to its handler.
class DynamicVideoPopup final : public Component {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float PREPARATION_TIMEOUT = 5;
    /// The picture's own proportion until the video tells its own.
    static constexpr float DEFAULT_ASPECT_RATIO = 9.0f / 16;

    Ref<VideoPlayer> videoPlayer;
    Ref<RawImage> videoDisplay;
    Ref<Button> playButton;
    Ref<Button> closeButton;
    Ref<GameObject> loadingIndicator;
    Ref<Text> userCountText;

    std::string videoURL;
    bool useVideoURL = false;

    void Initialize(const AppInfoSO* app, SimpleCallback onClose);
    void ShowPopup();
    void HidePopup() { OnCloseButtonClicked(); }
    void OnCloseButtonClicked();
    void OnPlayButtonClicked();
    void OpenAppStore();

    const AppInfoSO* AppInfo() const { return appInfoSO; }
    const std::shared_ptr<Texture>& VideoRenderTexture() const { return videoRenderTexture; }
    float Alpha() const { return canvasGroup ? canvasGroup->alpha : 0; }

    void WhenCreated() override;
    void WhenStarted() override { SetupUI(); }
    void WhenDestroyed() override { CleanupResources(); }

private:
    void SetupUI();
    void SetupButtonListeners();
    void UpdateUserCountText();
    void SetupVideoDisplay();
    void ShowLoadingState();
    void SetupVideoPlayer();
    void CreateVideoRenderTexture();
    bool SetVideoSource();
    void RegisterVideoPlayerEvents();
    void UnregisterVideoEvents();
    void OnVideoPrepared(VideoPlayer& player);
    void VideoPlayerError(VideoPlayer& player, const std::string& message);
    void HandleVideoPreparationTimeout();
    void HideLoadingAndShowVideo();
    void UpdateAspectRatio(const VideoPlayer& player);
    void CleanupAndHide();
    void CleanupResources();
    void RemoveButtonListeners();

    Routine PrepareAndShowVideo();
    Routine FadeIn();
    Routine WaitForVideoPreparation();
    Routine FadeOutAndHide();
    Routine FadeOut();

    const AppInfoSO* appInfoSO = nullptr;
    std::string videoClip;
    Ref<CanvasGroup> canvasGroup;
    Ref<AspectRatioFitter> aspectRatioFitter;
    std::shared_ptr<Texture> videoRenderTexture;
    SimpleCallback onCloseCallback;
    bool isClosing = false;
};

} // namespace Pellio
