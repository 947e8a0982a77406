/*
 * Plays test ads on a canvas that the game draws itself. Starting the handler instantiates the
 * canvas from a template, which must have been set by then, and hides its panels. Show requests
 * activate a panel and report it to AdsManager; the panel's buttons later send the player's answer
 * and report the closing. The handler therefore never calls the callbacks passed to its show
 * methods: results travel through the manager.
 */
#include "monetisation/ads/ad_dummy_handler.h"

#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace Pellio {
namespace {

struct DummyCanvasTemplate {
    Prefab prefab;
};

// Accepts an unset reference, so a canvas may lack a panel here.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void AdDummyController::SetCanvasPrefab(Prefab prefab) {
    Launch::State<DummyCanvasTemplate>().prefab = std::move(prefab);
}

// Also returns null when the instantiated canvas does not carry the controller component.
AdDummyController* AdDummyController::CreateObject() {
    const Prefab& prefab = Launch::State<DummyCanvasTemplate>().prefab;
    if (!prefab) {
        Log::Error("[AdsManager]: The test ads have no canvas to show.");
        return nullptr;
    }
    GameObject& object = prefab.Instantiate();
    object.name = OBJECT_NAME;
    object.KeepAcrossScenes();
    auto* controller = object.GetComponent<AdDummyController>();
    if (!controller) Log::Error("[AdsManager]: The test ads' canvas has no controller.");
    return controller;
}

void AdDummyController::Init(const AdsSettings& settings) {
    interstitialCloseButton->onClick.Add(this, &AdDummyController::CloseInterstitial);
    rewardedVideoCloseButton->onClick.Add(this, &AdDummyController::CloseRewardedVideo);
    rewardedVideoGetRewardButton->onClick.Add(this, &AdDummyController::GetReward);

    const bool onTop = settings.dummyContainer.bannerPosition == BannerPosition::Top;
    // For a top banner the edge is (0.5, 1): anchors (0, 1) to (1, 1) stretch the strip across the
    // full width, and the pivot hangs it from the top. At the bottom, y is 0 throughout.
    const Vector2 edge{0.5f, onTop ? 1.0f : 0.0f};
    bannerRectTransform->SetAnchorMin({0, edge.y});
    bannerRectTransform->SetAnchorMax({1, edge.y});
    bannerRectTransform->SetPivot(edge);
    bannerRectTransform->SetAnchoredPosition({0, 0});

    SetShown(bannerObject, false);
    SetShown(interstitialObject, false);
    SetShown(rewardedVideoObject, false);
}

void AdDummyController::ShowBanner() {
    SetShown(bannerObject, true);
}

void AdDummyController::HideBanner() {
    SetShown(bannerObject, false);
}

void AdDummyController::ShowInterstitial() {
    SetShown(interstitialObject, true);
}

void AdDummyController::CloseInterstitial() {
    // Ignores a press that arrives after the panel was hidden, so one showing is not answered
    // twice.
    if (!interstitialObject->ActiveSelf()) return;
    // The answer goes out while the panel is still up; the closing is reported once it is hidden,
    // when IsFullScreenShown no longer counts it.
    AdsManager::ExecuteInterstitialCallback(true);
    SetShown(interstitialObject, false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyController::ShowRewardedVideo() {
    SetShown(rewardedVideoObject, true);
}

void AdDummyController::CloseRewardedVideo() {
    if (!rewardedVideoObject->ActiveSelf()) return;
    AdsManager::ExecuteRewardVideoCallback(false);
    SetShown(rewardedVideoObject, false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyController::GetReward() {
    if (!rewardedVideoObject->ActiveSelf()) return;
    // Must come before the closing call, which sends an answer of false itself.
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

bool AdDummyController::IsFullScreenShown() const {
    return interstitialObject->ActiveSelf() || rewardedVideoObject->ActiveSelf();
}

// Answers within the same call. With dummy ads disabled it still reports success but leaves the
// controller unset, so banner calls do nothing and full-screen requests are answered false. An
// enabled provider whose canvas cannot be built reports failure.
void AdDummyHandler::InitProviderAsync(InitCallback done) {
    if (Monetization::VerboseLogging()) Log::Info("[AdsManager]: Dummy Ads is trying to initialize!");
    if (adsSettings && adsSettings->IsDummyEnabled()) {
        AdDummyController* controller = AdDummyController::CreateObject();
        if (!controller) {
            done(false);
            return;
        }
        dummyController = *controller;
        dummyController->Init(*adsSettings);
    }
    if (Monetization::VerboseLogging()) Log::Info("[AdsManager]: Dummy Ads initialization complete");
    done(true);
}

void AdDummyHandler::ShowBanner() {
    if (!dummyController) return;
    dummyController->ShowBanner();
    AdsManager::OnProviderAdDisplayed(AdProvider::Dummy, AdType::Banner);
}

void AdDummyHandler::HideBanner() {
    if (!dummyController) return;
    dummyController->HideBanner();
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Banner);
}

// The strip is only hidden; the canvas stays, so ShowBanner can bring it back.
void AdDummyHandler::DestroyBanner() {
    HideBanner();
}

// There is nothing to fetch, so the ad counts as loaded at once. The flag is not cleared by a
// showing: one request is enough for later ones.
void AdDummyHandler::RequestInterstitial() {
    isInterstitialLoaded = true;
    AdsManager::OnProviderAdLoaded(AdProvider::Dummy, AdType::Interstitial);
}

// Returns as soon as the panel is up; the result follows when the player closes it.
void AdDummyHandler::ShowInterstitial(AdvertisementCallback) {
    // Without its canvas nothing can be watched or closed, so the request is refused here.
    if (!dummyController) return AdsManager::ExecuteInterstitialCallback(false);
    dummyController->ShowInterstitial();
    AdsManager::OnProviderAdDisplayed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnProviderAdLoaded(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyHandler::ShowRewardedVideo(AdvertisementCallback) {
    // Answers false at once, since without a canvas no button could ever answer the request.
    if (!dummyController) {
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    dummyController->ShowRewardedVideo();
    AdsManager::OnProviderAdDisplayed(AdProvider::Dummy, AdType::RewardedVideo);
}

} // namespace Pellio
