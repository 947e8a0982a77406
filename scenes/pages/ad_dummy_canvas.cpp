/*
 * Builds the test ads from plain panels and hands their objects and buttons to AdDummyController
 * on the root. The banner, the interstitial and the rewarded video are all left active here; only
 * the wiring is done. AdPanel makes the part that the two full-screen ads share, and the canvas
 * builder adds the buttons of each.
 */
#include "scenes/pages/ad_dummy_canvas.h"

#include "monetisation/ads/ad_dummy_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

constexpr float BANNER_HEIGHT = 84;
constexpr Vector2 BUTTON_SIZE{600, 200};

/// A full-screen panel that takes every press, with its title in the upper third.
Image& AdPanel(const Component& root, std::string name, std::string_view title) {
    auto& panel = Node(root, std::move(name)).Object().AddComponent<Image>();
    panel.color = Palette::INK;
    panel.raycastTarget = true;
    Picture(panel, "icons/video", {.size = {260, 260}, .at = {0, 420}});
    Label(panel, {std::string(title)}, 84, {.size = {940, 160}, .at = {0, 170}});
    return panel;
}

} // namespace

void BuildAdDummyCanvas(RectTransform& root) {
    ScreenCanvas(root, SortingOrder::TEST_ADS);
    auto& controller = root.Object().AddComponent<AdDummyController>();

    // A width of 0 with stretchX means the full canvas width. The centre lies at 84 / 2 = 42, so
    // the strip rests on the bottom edge.
    Image& banner = Panel(root, "ui/tile",
                          {.size = {0, BANNER_HEIGHT},
                           .anchor = Anchor::BOTTOM,
                           .at = {0, BANNER_HEIGHT / 2},
                           .stretchX = true});
    banner.Object().name = "Banner";
    banner.color = Palette::CREAM;
    banner.raycastTarget = true;
    auto& bannerCanvas = banner.Object().AddComponent<Canvas>();
    // The banner sorts by its own order and not by that of the canvas around it.
    bannerCanvas.overrideSorting = true;
    bannerCanvas.sortingOrder = SortingOrder::BANNER;
    Label(banner, {"TEST BANNER"}, 30, Fill(), LabelStyle::Ink);
    controller.bannerRectTransform = banner.GetRectTransform();
    controller.bannerObject = banner.Object();

    const Image& interstitial = AdPanel(root, "Interstitial", "TEST INTERSTITIAL");
    controller.interstitialObject = interstitial.Object();
    controller.interstitialCloseButton =
        TextButton(interstitial, "Close Button", {"CLOSE"}, ButtonStyle::Neutral,
                   {.size = BUTTON_SIZE, .at = {0, -300}});

    // Claiming and closing are separate buttons, so the controller can tell them apart. They span
    // -50 to -250 and -300 to -500, which leaves 50 between them.
    const Image& rewarded = AdPanel(root, "Rewarded Video", "TEST REWARDED VIDEO");
    controller.rewardedVideoObject = rewarded.Object();
    controller.rewardedVideoGetRewardButton =
        TextButton(rewarded, "Get Reward Button", {"GET REWARD"}, ButtonStyle::Confirm,
                   {.size = BUTTON_SIZE, .at = {0, -150}});
    controller.rewardedVideoCloseButton = TextButton(
        rewarded, "Close Button", {"CLOSE"}, ButtonStyle::Neutral, {.size = BUTTON_SIZE, .at = {0, -400}});
}

} // namespace Scenes
