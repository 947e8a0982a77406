/*
 * Drives a purchase button that shows either a spinner or a price. Init picks the product and
 * draws the current state, then a subscription redraws it when the store starts. A click goes to
 * IAPManager, which decides whether the purchase can begin.
 */
#include "monetisation/iap/iap_button.h"

#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"

namespace Pellio {

void IAPButton::WhenCreated() {
    button->onClick.Add(this, &IAPButton::OnClick);
}

void IAPButton::Init(ProductKeyType productKey) {
    // The key is set first because both the redraw and the subscription's callback read it.
    key = productKey;
    UpdateState();
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { UpdateState(); });
}

void IAPButton::UpdateState() {
    if (!IAPManager::IsInitialized()) return SetDisabledState();
    // GetProductData returns a plain value, so the optional passed on here is always filled.
    UpdateState(IAPManager::GetProductData(key));
}

void IAPButton::UpdateState(const std::optional<ProductData>& data) {
    if (!data) return SetDisabledState();
    if (loadingObject) loadingObject->SetActive(false);
    priceText->Object().SetActive(true);
    priceText->SetText(data->GetLocalPrice());
    if (backImage && activeBackSprite) backImage->sprite = activeBackSprite;
}

void IAPButton::SetDisabledState() {
    if (loadingObject) loadingObject->SetActive(true);
    priceText->Object().SetActive(false);
    if (backImage && unactiveBackSprite) backImage->sprite = unactiveBackSprite;
}

void IAPButton::OnClick() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::AudioClips().buttonSound, 1);
    IAPManager::BuyProduct(key);
}

} // namespace Pellio
