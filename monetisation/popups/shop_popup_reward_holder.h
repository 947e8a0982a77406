#pragma once

#include "monetisation/iap/iap_button.h"
#include "monetisation/shop/pack_set_up.h"
#include "platform/text/localized_text.h"

namespace Pellio {

/// The content of a shop promotion: one product's pack, its price before the discount and its buy button.
/// The purchase manager grants the product, whichever page sold it; this panel only shows the pack, and
/// closes two seconds after its product is bought.
class ShopPopupRewardHolder final : public Component {
public:
    static constexpr float DELAY_IN_SECONDS = 2;

    ProductKeyType productKey = ProductKeyType::StarterPack;
    /// Strings with the named arguments "count", "time" and "discount".
    Ref<LocalizedText> purchaseCountDescriptionText;
    Ref<LocalizedText> highlightChoiceText;
    Ref<LocalizedText> discountStringEvent;
    /// The currency code, then the price the pack would cost without its discount; hidden without one.
    Ref<Text> higherPrice;
    Ref<Button> closeButton;
    Ref<IAPButton> purchaseButton;

    /// Where the pack shows what it holds; each may be empty.
    std::vector<CoinsRewardData> coinsRewards;
    std::vector<BoosterRewardData> boosterRewards;
    Ref<Text> livesText;

    void SetCloseAction(SimpleCallback action);
    void InitUI();
    void CloseAndCleanUp() { Close(); }
    bool IsClosing() const { return isClosing; }

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// "USD 7.485" for 4.99 dollars at 50 %: the price grown by the discount, in exact decimals.
    static std::string HigherPriceText(const std::string& currencyCode, int64_t priceCents,
                                       int discountPercent);

private:
    void ChooseSetUp();
    void FillTexts();
    void UpdateHigherPrice();
    void OnPurchaseComplete(ProductKeyType key);
    void Close();

    std::unique_ptr<IPackSetUp> packSetUp;
    std::shared_ptr<TodaysBundleHandler> todaysBundleHandler;
    std::string todaysPackTimeleft;
    SimpleCallback closeAction;
    bool isClosing = false;
};

} // namespace Pellio
