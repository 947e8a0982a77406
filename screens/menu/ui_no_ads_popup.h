#pragma once

#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "monetisation/iap/iap_button.h"

namespace Corvane {

/// Sells the removal of ads from the main menu. It closes once the purchase is through, whichever
/// route it came by; the purchase itself is granted by the purchase manager.
class UINoAdsPopUp final : public UIComponent, public IPopupWindow {
public:
    UIScaleAnimation panelScalable;
    UIFadeAnimation backFade;
    Ref<Button> bigCloseButton;
    Ref<Button> smallCloseButton;
    Ref<Pellio::IAPButton> removeAdsButton;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Show();
    void ClosePanel();
    void PurcaseCompleted(Pellio::ProductKeyType productKeyType);
    bool IsOpened() const override { return Object().ActiveSelf(); }

private:
    /// Off while the popup closes, so that a second press cannot close it twice.
    void SetCloseButtonsInteractable(bool interactable);
};

} // namespace Corvane
