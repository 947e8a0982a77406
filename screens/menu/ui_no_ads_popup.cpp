/*
 * Runs the popup's opening, closing and purchase handling. `Show` activates the object, then fades
 * the backdrop and pops up the card in turn; `ClosePanel` runs both out together and deactivates
 * the object once the card has gone. A finished purchase of the right product closes it along the
 * same path as the close buttons.
 */
#include "screens/menu/ui_no_ads_popup.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"

namespace Corvane {
namespace {

constexpr float FADE_TIME = 0.4f;
constexpr float SCALE = 1.1f;
constexpr float SCALE_TIME = 0.5f;
/// The backdrop darkens first, and the card pops up on it.
constexpr float FADE_IN_TIME = 0.2f;
constexpr float SCALE_IN_TIME = 0.3f;
constexpr float FADE_OUT_TIME = 0.2f;
// Longer than the backdrop's fade, so the card goes last, and its callback is the one that ends
// the popup. Until then the object is active and `IsOpened` stays true.
constexpr float SCALE_OUT_TIME = 0.4f;

} // namespace

void UINoAdsPopUp::WhenCreated() {
    bigCloseButton->onClick.Add(this, &UINoAdsPopUp::ClosePanel);
    smallCloseButton->onClick.Add(this, &UINoAdsPopUp::ClosePanel);
    removeAdsButton->Init(Pellio::ProductKeyType::NoAds);
    backFade.Hide(FADE_TIME, 0, true);
    panelScalable.Hide(SCALE, SCALE_TIME, 0, true);
}

void UINoAdsPopUp::WhenEnabled() {
    // Tied to being enabled, so a popup that is switched off does not react to purchases.
    Pellio::IAPManager::OnPurchaseComplete().Add(this, &UINoAdsPopUp::PurcaseCompleted);
}

void UINoAdsPopUp::WhenDisabled() {
    Pellio::IAPManager::OnPurchaseComplete().Remove(this);
}

void UINoAdsPopUp::SetCloseButtonsInteractable(bool interactable) {
    bigCloseButton->interactable = interactable;
    smallCloseButton->interactable = interactable;
}

void UINoAdsPopUp::Show() {
    // The last `ClosePanel` left them off.
    SetCloseButtonsInteractable(true);
    if (auto* fonts = Pellio::Language::PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&Object());
    Object().SetActive(true);
    removeAdsButton->UpdateState();
    // The callback tests this reference, as the popup may be destroyed before the fade ends.
    const Ref<UINoAdsPopUp> self = this;
    backFade.Show(FADE_IN_TIME, 0, false, [self] {
        if (self) self->panelScalable.Show(SCALE, SCALE_IN_TIME);
    });
    UIController::OnPopupWindowOpened(*this);
}

void UINoAdsPopUp::ClosePanel() {
    if (!IsOpened()) return;
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    SetCloseButtonsInteractable(false);
    backFade.Hide(FADE_OUT_TIME);
    const Ref<UINoAdsPopUp> self = this;
    panelScalable.Hide(SCALE, SCALE_OUT_TIME, 0, false, [self] {
        if (!self) return;
        self->Object().SetActive(false);
        UIController::OnPopupWindowClosed(*self);
    });
}

void UINoAdsPopUp::PurcaseCompleted(Pellio::ProductKeyType productKeyType) {
    // The event reports purchases of other products as well.
    if (productKeyType != Pellio::ProductKeyType::NoAds) return;
    // The purchase manager has granted it already; this only makes sure, as every route does.
    Pellio::AdsManager::DisableForcedAd();
    ClosePanel();
}

} // namespace Corvane
