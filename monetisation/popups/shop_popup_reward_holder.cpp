#include "monetisation/popups/shop_popup_reward_holder.h"

#include "monetisation/analytics/game_analytics_events.h"
#include "platform/scene/game_object.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

void SetArgument(const Ref<LocalizedText>& text, const char* name, TextArgument value) {
    if (!text) return;
    text->arguments[name] = std::move(value);
    text->Refresh();
}

} // namespace

std::string ShopPopupRewardHolder::HigherPriceText(const std::string& currencyCode, int64_t priceCents,
                                                   int discountPercent) {
    // In ten-thousandths: cents times (100 + percent) hundredths.
    const int64_t scaled = priceCents * (100 + discountPercent);
    std::string fraction = fmt::format("{:04}", scaled % 10'000);
    while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{} {}.{}", currencyCode, scaled / 10'000, fraction);
}

void ShopPopupRewardHolder::WhenCreated() {
    if (highlightChoiceText) highlightChoiceText->arguments["time"] = std::string("0H");
    if (purchaseCountDescriptionText) purchaseCountDescriptionText->arguments["count"] = 0;
    if (discountStringEvent) discountStringEvent->arguments["discount"] = 0;
}

void ShopPopupRewardHolder::WhenStarted() {
    ChooseSetUp();
    if (!Object().ActiveSelf()) return;
    FillTexts();
    if (!packSetUp) return;
    if (packSetUp->HasCoins()) packSetUp->SetCoinRewards(coinsRewards);
    if (packSetUp->HasBoosters()) packSetUp->SetUpBoosterRewards(boosterRewards);
    if (livesText && packSetUp->HasLives())
        livesText->SetText(fmt::format("{}m", packSetUp->GetLivesReward()));
    if (purchaseButton) purchaseButton->Init(productKey);
    UpdateHigherPrice();
    GameAnalyticsEvents::LogShopPopupShown(productKey);
}

void ShopPopupRewardHolder::WhenEnabled() {
    IAPManager::OnPurchaseComplete().Add(this, &ShopPopupRewardHolder::OnPurchaseComplete);
}

void ShopPopupRewardHolder::WhenDisabled() {
    IAPManager::OnPurchaseComplete().Remove(this);
}

void ShopPopupRewardHolder::ChooseSetUp() {
    todaysBundleHandler.reset();
    packSetUp = SetUpPack(productKey, ShopDatabase::Shipped(), &todaysBundleHandler);
    todaysPackTimeleft.clear();
    if (productKey != ProductKeyType::TodaysPack) return;
    if (!packSetUp) {
        // No bundle today: nothing to sell.
        Object().SetActive(false);
        return;
    }
    if (todaysBundleHandler) todaysPackTimeleft = todaysBundleHandler->GetTimeLeft();
}

void ShopPopupRewardHolder::FillTexts() {
    if (!packSetUp) return;
    SetArgument(purchaseCountDescriptionText, "count", packSetUp->GetUsersCount());
    SetArgument(discountStringEvent, "discount", packSetUp->GetDiscountPercent());
    if (!todaysPackTimeleft.empty()) SetArgument(highlightChoiceText, "time", todaysPackTimeleft);
}

void ShopPopupRewardHolder::InitUI() {
    ChooseSetUp();
    FillTexts();
}

void ShopPopupRewardHolder::UpdateHigherPrice() {
    if (!higherPrice || !packSetUp) return;
    const int discount = packSetUp->GetDiscountPercent();
    if (discount == 0) {
        higherPrice->SetText("");
        higherPrice->Object().SetActive(false);
        return;
    }
    const ProductData product = IAPManager::GetProductData(productKey);
    higherPrice->SetText(HigherPriceText(product.ISOCurrencyCode(), product.PriceCents(), discount));
    higherPrice->Object().SetActive(true);
}

void ShopPopupRewardHolder::SetCloseAction(SimpleCallback action) {
    closeAction = std::move(action);
    if (!closeButton) return;
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, &ShopPopupRewardHolder::Close);
}

void ShopPopupRewardHolder::OnPurchaseComplete(ProductKeyType key) {
    if (key != productKey) return;
    // The purchase manager has granted the product and written it to disk before telling anyone; granting
    // here too would give it twice.
    GameAnalyticsEvents::LogShopItemPurchasedFromPopup(productKey);
    CallAfter(DELAY_IN_SECONDS, [this] { Close(); });
}

void ShopPopupRewardHolder::Close() {
    if (isClosing) return;
    isClosing = true;
    if (closeAction) closeAction();
}

} // namespace Pellio
