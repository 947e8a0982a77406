/*
 * Builds the ad network screen and gives AdNetworkCanvas its parts: a bottom banner with one text,
 * and a full-screen panel with a title, a status line and a close button. The three texts start
 * empty, and both the banner and the panel are left active.
 */
#include "scenes/pages/ad_network_canvas.h"

#include "framework/ui/notch_save_area.h"
#include "monetisation/ads/ad_network_canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

/// The strip that the pages leave free for a banner.
constexpr float BANNER_HEIGHT = NotchSaveArea::BANNER_HEIGHT;
constexpr Vector2 BUTTON_SIZE{600, 200};

} // namespace

void BuildAdNetworkCanvas(RectTransform& root) {
    ScreenCanvas(root, SortingOrder::TEST_ADS);
    auto& canvas = root.Object().AddComponent<AdNetworkCanvas>();

    Image& banner = Panel(root, "ui/tile",
                          {.size = {0, BANNER_HEIGHT},
                           .anchor = Anchor::BOTTOM,
                           .at = {0, BANNER_HEIGHT / 2},
                           .stretchX = true});
    banner.Object().name = "Network Banner";
    banner.color = Palette::CREAM;
    banner.raycastTarget = true;
    auto& bannerCanvas = banner.Object().AddComponent<Canvas>();
    // Without this the banner would sort with its parent canvas, and the order set next would have
    // no effect.
    bannerCanvas.overrideSorting = true;
    bannerCanvas.sortingOrder = SortingOrder::BANNER;
    canvas.bannerObject = banner.Object();
    canvas.bannerRectTransform = banner.GetRectTransform();
    canvas.bannerText = Label(banner, {}, 34, Fill({30, 8, 30, 8}), LabelStyle::Ink);

    auto& panel = Node(root, "Network Ad").Object().AddComponent<Image>();
    panel.color = Palette::INK;
    // Keeps presses from reaching whatever lies under the panel while it is shown.
    panel.raycastTarget = true;
    canvas.panelObject = panel.Object();
    Picture(panel, "icons/video", {.size = {300, 300}, .at = {0, 460}});
    canvas.titleText = Label(panel, {}, 80, {.size = {960, 240}, .at = {0, 160}});
    // Spans 0 to -120, between the title, which ends at 40, and the button, which starts at -280.
    canvas.statusText = Label(panel, {}, 60, {.size = {900, 120}, .at = {0, -60}});
    canvas.closeButton = TextButton(panel, "Close Button", {"CLOSE"}, ButtonStyle::Neutral,
                                    {.size = BUTTON_SIZE, .at = {0, -380}});
}

} // namespace Scenes
