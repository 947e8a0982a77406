#pragma once

#include "monetisation/iap/iap_button.h"
#include "monetisation/shop/pack_rewards.h"
#include "platform/text/localized_text.h"

namespace Pellio {

/// One pack of the store page. It is set up once, from the shop's data, when it starts; a bought
/// non-consumable or today's bought bundle hides it for good.
class ShopRewardsHolder final : public PellixRewardsHolder {
public:
    ProductKeyType productKey = ProductKeyType::NoAds;
    Ref<IAPButton> purchaseButton;

    /// Each optional, with the placeholders "count", "time" and "discount".
    Ref<LocalizedText> purchaseCountDescriptionText;
    Ref<LocalizedText> highlightChoiceText;
    Ref<LocalizedText> discountStringEvent;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

    /// Draws the labels anew; the game does not call it.
    void InitUI();

    const IPackSetUp* PackSetUp() const { return packSetUp.get(); }

private:
    void SetUpPack();
    void SetUpUI();
    void OnIAPManagerLoaded();
    void OnPurchaseComplete(ProductKeyType key);
    bool IsNonConsumable() const;

    std::unique_ptr<IPackSetUp> packSetUp;
    std::shared_ptr<TodaysBundleHandler> todaysBundleHandler;
    std::string todaysPackTimeleft;
    SimpleBoolSave* save = nullptr;
    ProductData product;
};

} // namespace Pellio
