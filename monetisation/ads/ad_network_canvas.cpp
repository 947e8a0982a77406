/*
 * Shows ads for networks that draw through the game, on a banner strip and one full-screen panel.
 * On creation the component registers a CanvasSurface as the AdSurface service, which forwards
 * calls to it while it exists. Present fills the strip or starts a showing, EachFrame counts down
 * to the reward, and Close ends the showing; the request's own callbacks report the outcome.
 */
#include "monetisation/ads/ad_network_canvas.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

#include <cmath>

namespace Pellio {
namespace {

/// The surface as the networks see it; it reads as gone once its canvas is.
class CanvasSurface final : public AdSurface {
public:
    explicit CanvasSurface(Ref<AdNetworkCanvas> canvas) : canvas(std::move(canvas)) {}

    void Present(Showing showing) override {
        if (canvas) canvas->Present(std::move(showing));
    }
    void HideBanner() override {
        if (canvas) canvas->HideBanner();
    }
    bool IsFullScreenShown() const override { return canvas && canvas->IsFullScreenShown(); }

    Ref<AdNetworkCanvas> canvas;
};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Without a template no canvas is built and the call quietly does nothing.
void AdNetworkCanvas::CreateObject(const Prefab& prefab) {
    if (!prefab) return;
    GameObject& object = prefab.Instantiate();
    object.name = OBJECT_NAME;
    object.KeepAcrossScenes();
}

void AdNetworkCanvas::WhenCreated() {
    closeButton->onClick.Add(this, &AdNetworkCanvas::Close);
    SetShown(bannerObject, false);
    SetShown(panelObject, false);
    Services::Provide<AdSurface>(std::make_shared<CanvasSurface>(Ref<AdNetworkCanvas>(*this)));
}

void AdNetworkCanvas::WhenDestroyed() {
    Services::Provide<AdSurface>(nullptr);
}

void AdNetworkCanvas::Present(AdSurface::Showing showing) {
    if (showing.kind == AdSurface::Kind::Banner) {
        bannerText->SetText(showing.title);
        const float edge = showing.atTop ? 1.0f : 0.0f;
        bannerRectTransform->SetAnchorMin({0, edge});
        bannerRectTransform->SetAnchorMax({1, edge});
        bannerRectTransform->SetPivot({0.5f, edge});
        bannerRectTransform->SetAnchoredPosition({0, 0});
        SetShown(bannerObject, true);
        return;
    }
    // A new full-screen ad over one still up closes the old one first, so that it is answered.
    if (IsFullScreenShown()) Close();
    // Replaced only after Close has run, because Close takes the old showing's callback from
    // `current`.
    current = std::move(showing);
    watchedSeconds = 0;
    isRewardGiven = false;
    titleText->SetText(current.title);
    // Reads the counters, so they must be reset first.
    ShowStatus();
    SetShown(panelObject, true);
}

void AdNetworkCanvas::HideBanner() {
    SetShown(bannerObject, false);
}

bool AdNetworkCanvas::IsFullScreenShown() const {
    return panelObject && panelObject->ActiveSelf();
}

void AdNetworkCanvas::EachFrame() {
    if (!IsFullScreenShown() || current.kind != AdSurface::Kind::Rewarded || isRewardGiven) return;
    // Unscaled time keeps the countdown running while game time is slowed or stopped.
    watchedSeconds += Time::UnscaledDeltaTime();
    if (watchedSeconds >= current.rewardAfterSeconds) {
        // Set before the callback, so later frames return early and the reward is given once per
        // showing.
        isRewardGiven = true;
        if (current.rewarded) current.rewarded();
    }
    ShowStatus();
}

void AdNetworkCanvas::ShowStatus() {
    if (current.kind != AdSurface::Kind::Rewarded) {
        statusText->SetText("Close it when you like");
        return;
    }
    if (isRewardGiven) {
        statusText->SetText("Reward earned!");
        return;
    }
    // Rounds up: 5 seconds needed and 1.2 watched leave 3.8, shown as 4. The minimum of 1 matters
    // when no waiting time is set, until the next frame grants the reward.
    const int left = static_cast<int>(std::ceil(current.rewardAfterSeconds - watchedSeconds));
    statusText->SetText(fmt::format("Reward in {}", std::max(left, 1)));
}

void AdNetworkCanvas::Close() {
    if (!IsFullScreenShown()) return;
    SetShown(panelObject, false);
    // The callback is moved out before it runs, so it fires once and may itself present another
    // ad. Closing early calls this without `rewarded`.
    if (auto closed = std::exchange(current.closed, {})) closed();
}

} // namespace Pellio
