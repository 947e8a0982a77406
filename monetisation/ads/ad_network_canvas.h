#pragma once

// The screen of the ad networks that draw through the game: a banner strip and one full-screen panel
// that the player watches and closes. While it exists it is the launch's ad surface.

#include "framework/common.h"
#include "platform/scene/prefab.h"
#include "platform/services/ad_network.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"

namespace Pellio {

class AdNetworkCanvas final : public Component {
public:
    static constexpr char OBJECT_NAME[] = "[AD NETWORK CANVAS]";

    Ref<GameObject> bannerObject;
    Ref<RectTransform> bannerRectTransform;
    Ref<Text> bannerText;
    Ref<GameObject> panelObject;
    Ref<Text> titleText;
    Ref<Text> statusText;
    Ref<Button> closeButton;

    /// Builds the canvas from its template, kept across scene loads, and makes it the ad surface.
    static void CreateObject(const Prefab& prefab);

    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void Present(Platform::AdSurface::Showing showing);
    void HideBanner();
    bool IsFullScreenShown() const;
    void Close();

private:
    void ShowStatus();

    Platform::AdSurface::Showing current;
    float watchedSeconds = 0;
    bool isRewardGiven = false;
};

} // namespace Pellio
