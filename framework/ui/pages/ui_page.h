#pragma once

#include "framework/common.h"
#include "platform/ui/canvas.h"

namespace Corvane {

/// A full screen of the game, on a direct child of the main canvas that has a canvas and a raycaster of its
/// own. A hidden page only has its canvas off: its components still run and still listen.
class UIPage : public UIComponent {
public:
    static constexpr int NO_TAB = -1;

    // Where the page stands among the others, set where it is built.

    /// The tab of the bottom bar that shows it, or `NO_TAB`.
    int tab = NO_TAB;
    /// Where the player rests between levels: a return to the app may bring an interstitial or the daily
    /// popups over it.
    bool isHomePage = false;
    /// While it is shown, a press never reaches the board behind it.
    bool coversBoard = false;

    /// One-time set-up, before the page is first hidden.
    virtual void Init() = 0;

    /// Ends, at once if there is no animation, with `UIController::OnPageOpened`.
    virtual void PlayShowAnimation() = 0;

    /// Ends, at once if there is no animation, with `UIController::OnPageClosed`.
    virtual void PlayHideAnimation() = 0;

    /// Hides the page with no animation and no event.
    virtual void Unload() { DisableCanvas(); }

    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool displayed) { isPageDisplayed = displayed; }
    Platform::Canvas& Canvas() const { return *canvas; }
    Platform::GraphicRaycaster& GraphicRaycaster() const { return *graphicRaycaster; }

protected:
    bool isPageDisplayed = false;
    Ref<Platform::Canvas> canvas;
    Ref<Platform::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;
};

/// A window over a page, which tells the page controller when it opens and closes.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

} // namespace Corvane
