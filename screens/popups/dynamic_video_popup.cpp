/*
 * Runs a promotion popup from fade-in to fade-out around a video that is prepared while the popup
 * is already appearing. Initialize supplies the app and the close callback, and ShowPopup starts
 * the routine that picks a source, subscribes to the player, begins preparing and fades in. From
 * there the player's events or a timeout decide what the picture area shows. Closing stops
 * whatever routine is running, fades out from the current opacity, hides the object and calls back
 * last. Both fades and the input blocking go through one canvas group, which WhenCreated must have
 * set up first.
 */
#include "screens/popups/dynamic_video_popup.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/language_utils.h"
#include "monetisation/popups/pop_up_manager.h"
#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/services/device.h"

#include <algorithm>

namespace Pellio {
namespace {

/// Half the screen's reference size in each direction: sharp enough for a card, and a quarter of the cost
/// of copying a full-screen picture each frame.
constexpr Vector2Int RENDER_TEXTURE_SIZE{540, 960};

} // namespace

// The canvas group is added when the object has none, because the fades use it without a check. It
// starts transparent and lets input through until FadeIn.
void DynamicVideoPopup::WhenCreated() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = Object().AddComponent<CanvasGroup>();
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    if (videoDisplay) {
        aspectRatioFitter = videoDisplay->GetComponent<AspectRatioFitter>();
        if (!aspectRatioFitter) aspectRatioFitter = videoDisplay->Object().AddComponent<AspectRatioFitter>();
    }
}

void DynamicVideoPopup::Initialize(const AppInfoSO* app, SimpleCallback onClose) {
    appInfoSO = app;
    onCloseCallback = std::move(onClose);
    // An app without videos leaves videoClip as it was, and only the first video of the list is
    // used.
    if (app && !app->promotionVideos.empty()) videoClip = app->promotionVideos.front();
    UpdateUserCountText();
}

void DynamicVideoPopup::ShowPopup() {
    Object().SetActive(true);
    StartRoutine(PrepareAndShowVideo());
}

void DynamicVideoPopup::SetupUI() {
    SetupButtonListeners();
    UpdateUserCountText();
    SetupVideoDisplay();
    if (loadingIndicator) loadingIndicator->SetActive(false);
}

void DynamicVideoPopup::SetupButtonListeners() {
    if (playButton) {
        // Clearing first means a repeated set-up leaves one listener per button; it also drops
        // listeners added elsewhere.
        playButton->onClick.Clear();
        playButton->onClick.Add(this, &DynamicVideoPopup::OnPlayButtonClicked);
    }
    if (closeButton) {
        closeButton->onClick.Clear();
        closeButton->onClick.Add(this, &DynamicVideoPopup::OnCloseButtonClicked);
    }
}

void DynamicVideoPopup::RemoveButtonListeners() {
    if (playButton) playButton->onClick.Remove(this);
    if (closeButton) closeButton->onClick.Remove(this);
}

// Called from both Initialize and SetupUI, so the text is filled in whichever runs first. The
// app's description serves as the key for the localised text.
void DynamicVideoPopup::UpdateUserCountText() {
    if (userCountText && appInfoSO)
        userCountText->SetText(Language::LanguageUtils::GetLocaleString(appInfoSO->appDescription));
}

void DynamicVideoPopup::SetupVideoDisplay() {
    if (!videoDisplay) return;
    videoDisplay->color = Color::White();
    videoDisplay->GetRectTransform().Stretch();
    if (aspectRatioFitter) {
        aspectRatioFitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
        aspectRatioFitter->aspectRatio = DEFAULT_ASPECT_RATIO;
    }
}

void DynamicVideoPopup::ShowLoadingState() {
    if (loadingIndicator) loadingIndicator->SetActive(true);
    if (videoDisplay) videoDisplay->Object().SetActive(false);
}

Routine DynamicVideoPopup::PrepareAndShowVideo() {
    ShowLoadingState();
    if (!videoPlayer) co_return;
    SetupVideoPlayer();
    // With nothing to play the popup stays transparent and lets every press through.
    if (!SetVideoSource()) co_return;
    // Subscribed before Prepare, so a quick completion or error is not missed.
    RegisterVideoPlayerEvents();
    videoPlayer->Prepare();
    co_await FadeIn();
    // The timeout starts counting only after the fade, so a slow video gets about 0.3 + 5 = 5.3
    // seconds from Prepare.
    co_await WaitForVideoPreparation();
}

void DynamicVideoPopup::SetupVideoPlayer() {
    videoPlayer->isLooping = true;
    // The video's sound is a sound of the game: it follows the sound setting.
    if (videoPlayer->audioSource)
        videoPlayer->audioSource->SetVolume(AudioController::GetVolume(AudioType::Sound));
    CreateVideoRenderTexture();
}

// The player draws into this texture and the display shows the same one. Its 540 by 960 size has
// the default 9:16 proportion.
void DynamicVideoPopup::CreateVideoRenderTexture() {
    videoRenderTexture = std::make_shared<Texture>(RENDER_TEXTURE_SIZE);
    videoPlayer->targetTexture = videoRenderTexture;
    if (videoDisplay) videoDisplay->texture = videoRenderTexture;
}

// The direct address wins only when it is switched on and not empty; otherwise the app's clip is
// used. With neither, the player is left unchanged and the result is false.
bool DynamicVideoPopup::SetVideoSource() {
    if (useVideoURL && !videoURL.empty()) {
        videoPlayer->url = videoURL;
        return true;
    }
    if (!videoClip.empty()) {
        videoPlayer->url = videoClip;
        return true;
    }
    return false;
}

void DynamicVideoPopup::RegisterVideoPlayerEvents() {
    // Dropping earlier subscriptions first keeps a second showing from handling each event twice.
    UnregisterVideoEvents();
    videoPlayer->prepareCompleted.Add(this, &DynamicVideoPopup::OnVideoPrepared);
    videoPlayer->errorReceived.Add(this, &DynamicVideoPopup::VideoPlayerError);
}

void DynamicVideoPopup::UnregisterVideoEvents() {
    if (!videoPlayer) return;
    videoPlayer->prepareCompleted.Remove(this);
    videoPlayer->errorReceived.Remove(this);
}

Routine DynamicVideoPopup::FadeIn() {
    // Touches are caught from the first frame of the fade, but the buttons respond only once it
    // has finished.
    canvasGroup->blocksRaycasts = true;
    for (float t = 0; t < FADE_DURATION;) {
        // Waiting comes before adding the frame's time, so two frames of 0.15 seconds give an
        // opacity of 0.5 and then 1.
        co_await WaitForNextFrame();
        t += Time::DeltaTime();
        canvasGroup->alpha = std::clamp(t / FADE_DURATION, 0.0f, 1.0f);
    }
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
}

Routine DynamicVideoPopup::WaitForVideoPreparation() {
    float timer = 0;
    while (!videoPlayer->IsPrepared() && timer < PREPARATION_TIMEOUT) {
        co_await WaitForNextFrame();
        timer += Time::DeltaTime();
    }
    if (!videoPlayer->IsPrepared()) HandleVideoPreparationTimeout();
}

// It unsubscribes itself first, so one preparation starts playback once. After a timeout the
// subscription is still there, and a video that gets ready late is still shown in its own
// proportion.
void DynamicVideoPopup::OnVideoPrepared(VideoPlayer& player) {
    player.prepareCompleted.Remove(this);
    if (player.targetTexture != videoRenderTexture) player.targetTexture = videoRenderTexture;
    HideLoadingAndShowVideo();
    UpdateAspectRatio(player);
    player.Play();
}

void DynamicVideoPopup::VideoPlayerError(VideoPlayer&, const std::string& message) {
    // The popup stays, without its video; the reason is for whoever reads the log.
    Log::Warning("The promotion video {} cannot be played: {}", videoPlayer ? videoPlayer->url : "", message);
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (videoDisplay) {
        // ShowLoadingState hid the display, so it has to be shown again here.
        videoDisplay->Object().SetActive(true);
        videoDisplay->color = Color::White();
    }
}

void DynamicVideoPopup::HandleVideoPreparationTimeout() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (videoDisplay) {
        videoDisplay->Object().SetActive(true);
        videoDisplay->color = Color::White();
    }
    // Play is requested although preparation has not finished, so a merely slow video may still
    // start.
    videoPlayer->Play();
}

void DynamicVideoPopup::HideLoadingAndShowVideo() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    if (!videoDisplay) return;
    if (videoDisplay->texture != videoRenderTexture) videoDisplay->texture = videoRenderTexture;
    videoDisplay->Object().SetActive(true);
    videoDisplay->color = Color::White();
}

void DynamicVideoPopup::UpdateAspectRatio(const VideoPlayer& player) {
    const Vector2Int size = player.VideoSize();
    // A size of zero keeps the default proportion and avoids dividing by zero.
    if (!aspectRatioFitter || size.x == 0 || size.y == 0) return;
    const float ratio = static_cast<float>(size.x) / static_cast<float>(size.y);
    aspectRatioFitter->aspectRatio = ratio;
    // A 1920 by 1080 video has a ratio of about 1.78 and covers the whole area, with its edges
    // running past it; a 1080 by 1920 one has 0.5625 and fits inside. A square video counts as
    // wide.
    aspectRatioFitter->aspectMode = ratio >= 1 ? AspectRatioFitter::AspectMode::EnvelopeParent
                                               : AspectRatioFitter::AspectMode::FitInParent;
}

void DynamicVideoPopup::OnCloseButtonClicked() {
    if (isClosing) return;
    // The flag is not cleared again, so one instance closes once.
    isClosing = true;
    // A fade-in or preparation wait still running would otherwise work against the fade-out. It
    // must come before StartRoutine, or it would stop the new routine as well.
    StopAllRoutines();
    StartRoutine(FadeOutAndHide());
}

void DynamicVideoPopup::OnPlayButtonClicked() {
    if (!appInfoSO || isClosing) return;
    OpenAppStore();
    // The visit is recorded even when the app has no store link, and before closing, since the
    // close callback may end this object.
    if (PopUpManager* manager = PopUpManager::Instance())
        if (CrossPromoPopupHandler* handler = manager->GetCrossPromoPopupHandler())
            handler->SaveAppVisited(appInfoSO->appName);
    OnCloseButtonClicked();
}

// Relies on appInfoSO being set, which OnPlayButtonClicked checks before calling.
void DynamicVideoPopup::OpenAppStore() {
    // This platform is not the one with the other store, so the play store's page it is.
    const std::string& link = appInfoSO->playStoreLink;
    if (link.empty()) return;
    if (Device* device = Services::Find<Device>()) device->OpenLink(link);
}

Routine DynamicVideoPopup::FadeOutAndHide() {
    // Buttons stop responding at once, while touches stay blocked until CleanupAndHide, so none
    // reach the screen behind during the fade.
    canvasGroup->interactable = false;
    co_await FadeOut();
    CleanupAndHide();
}

Routine DynamicVideoPopup::FadeOut() {
    // Closing halfway through the fade-in starts from that opacity: from 0.5, half the duration
    // later it is 0.25, with no jump to full.
    const float from = canvasGroup->alpha;
    for (float t = 0; t < FADE_DURATION;) {
        co_await WaitForNextFrame();
        t += Time::DeltaTime();
        canvasGroup->alpha = from * (1 - std::clamp(t / FADE_DURATION, 0.0f, 1.0f));
    }
    // Leaves one more frame at zero opacity before the object is hidden.
    co_await WaitForNextFrame();
}

void DynamicVideoPopup::CleanupAndHide() {
    if (videoPlayer && videoPlayer->IsPlaying()) videoPlayer->Stop();
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    Object().SetActive(false);
    if (onCloseCallback) {
        // The handler destroys this object; the callback is moved out first, since it owns what it captures.
        const SimpleCallback callback = std::move(onCloseCallback);
        // This stays the last statement, as no member may be touched once the handler has run.
        callback();
    }
}

// Also covers destruction without a close, when the video may still be playing. Unsubscribing
// keeps a player or button that outlives the popup from calling into it.
void DynamicVideoPopup::CleanupResources() {
    if (videoPlayer) videoPlayer->Stop();
    if (videoDisplay) videoDisplay->texture.reset();
    videoRenderTexture.reset();
    RemoveButtonListeners();
    UnregisterVideoEvents();
}

} // namespace Pellio
