#pragma once

#include "framework/rewards/rewards_holder.h"
#include "monetisation/iap/iap_button.h"

namespace Pellio {

/// An offer of one store product. The purchase manager grants the product; the holder shows its price
/// and goes for good once a non-consumable is owned, or once any of its rewards would be pointless.
class IAPRewardsHolder final : public RewardsHolder {
public:
    ProductKeyType productKey = ProductKeyType::NoAds;
    Ref<IAPButton> purchaseButton;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    void OnIAPManagerLoaded();
    void OnPurchaseComplete(ProductKeyType key);
    bool IsNonConsumable() const;

    ProductData product;
};

} // namespace Pellio
