#pragma once

#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Corvane {

/// Marks a child of the settings column whose own children are the buttons.
class SettingsElementsGroup final : public Component {
public:
    bool IsGroupActive() const;
};

/// Slides a panel of settings up over a dimmed screen. The panel is as high as the buttons it shows. It
/// counts as a popup window from the start of its show to the end of its hide, so that neither the level
/// map nor the board behind it follows the finger meanwhile.
class UISettings final : public UIPage, public IPopupWindow {
public:
    Ref<Image> backgroundImage;
    Ref<RectTransform> panelRectTransform;

    /// The column of buttons, stretched over the panel: its size delta is the panel's margins.
    Ref<RectTransform> contentRectTransform;
    Ref<Button> closeButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    bool IsOpened() const override { return isOpened; }

    void RecalculatePanelSize();
    void OnCloseButtonClicked();
    void OnBackgroundClicked();

private:
    /// Ends a slide that is still running, so that a page closed while it opens never reports as opened.
    void Slide(Vector2 panelPosition, Ease::Type easing, float dimAlpha, SimpleCallback onArrived);

    TweenHandle slideCase;
    TweenHandle fadeCase;
    bool isOpened = false;
};

} // namespace Corvane
