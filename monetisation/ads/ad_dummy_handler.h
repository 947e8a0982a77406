#pragma once

// Test ads drawn by the game itself: a banner strip and two full-screen panels that the player watches and
// closes. They let every video button of the game be played without a network.

#include "monetisation/ads/ad_provider_handler.h"
#include "platform/scene/prefab.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"

namespace Pellio {

/// The canvas of the test ads, over everything else. Its panels answer through the ads manager.
class AdDummyController final : public Component {
public:
    static constexpr char OBJECT_NAME[] = "[ADS DUMMY CANVAS]";

    Ref<RectTransform> bannerRectTransform;
    Ref<GameObject> bannerObject;
    Ref<GameObject> interstitialObject;
    Ref<GameObject> rewardedVideoObject;
    Ref<Button> interstitialCloseButton;
    Ref<Button> rewardedVideoCloseButton;
    Ref<Button> rewardedVideoGetRewardButton;

    /// The template of the canvas: a screen canvas with the fields above wired. The scenes give it.
    static void SetCanvasPrefab(Prefab prefab);

    /// Builds the canvas, kept across scene loads, with its three panels hidden. Null, with an error,
    /// when no template was given.
    static AdDummyController* CreateObject();

    void Init(const AdsSettings& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();

    /// The player closed the video before the reward: the request is answered false.
    void CloseRewardedVideo();
    void GetReward();

    bool IsFullScreenShown() const;
};

class AdDummyHandler final : public AdProviderHandler {
public:
    using AdProviderHandler::AdProviderHandler;

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() const override { return isInterstitialLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() const override { return isRewardVideoLoaded; }

protected:
    void InitProviderAsync(InitCallback done) override;

private:
    Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

} // namespace Pellio
