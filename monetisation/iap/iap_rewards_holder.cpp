/*
 * Shows an offer for one product and hides it when it no longer applies. The checks run once the
 * store has started, and again for each completed purchase while the holder is enabled.
 */
#include "monetisation/iap/iap_rewards_holder.h"

namespace Pellio {

void IAPRewardsHolder::WhenEnabled() {
    IAPManager::OnPurchaseComplete().Add(this, &IAPRewardsHolder::OnPurchaseComplete);
}

void IAPRewardsHolder::WhenDisabled() {
    IAPManager::OnPurchaseComplete().Remove(this);
}

void IAPRewardsHolder::WhenStarted() {
    InitializeComponents();
    // The button gets its key before the subscription, whose callback may run at once and update
    // it.
    purchaseButton->Init(productKey);
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { OnIAPManagerLoaded(); });
}

void IAPRewardsHolder::OnIAPManagerLoaded() {
    product = IAPManager::GetProductData(productKey);
    purchaseButton->UpdateState(product);
    // Either the store's receipt or the game's own record is enough to hide the offer.
    if (IsNonConsumable() && (product.IsPurchased() || IAPManager::ProductSave(productKey).value))
        return SetActive(false);
    if (IsAnyRewardPointless()) SetActive(false);
}

void IAPRewardsHolder::OnPurchaseComplete(ProductKeyType key) {
    // Granted and recorded by the purchase manager already, whichever page asked for it.
    if (key == productKey && IsNonConsumable()) SetActive(false);
}

bool IAPRewardsHolder::IsNonConsumable() const {
    const IAPItem* item = IAPManager::GetIAPItem(productKey);
    // True for every type but Consumable; a product without an item counts as consumable.
    return item && item->productType != ProductType::Consumable;
}

} // namespace Pellio
