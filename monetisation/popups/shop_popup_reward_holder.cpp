/*
 * Fills the content panel of a shop promotion for one product: the rewards, the number of buyers,
 * the discount, the time left and a higher price to compare with. WhenStarted chooses the pack
 * first, because the texts, rewards and price all read packSetUp and are skipped without it. The
 * higher price is filled in through a subscription to the purchase module. The close button and a
 * completed purchase both end in Close, which runs the action given to SetCloseAction at most
 * once.
 */
#include "monetisation/popups/shop_popup_reward_holder.h"
#include "framework/language/language_utils.h"

#include "monetisation/analytics/game_analytics_events.h"
#include "platform/scene/game_object.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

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
    // The padding keeps the leading zeros. 100 cents at 5 percent is 10500, whose remainder 500
    // becomes "0500" and then "05", giving 1.05; unpadded it would read 1.50. Two digits are kept,
    // so a whole amount ends in ".00".
    std::string fraction = fmt::format("{:04}", scaled % 10'000);
    while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{} {}.{}", currencyCode, scaled / 10'000, fraction);
}

void ShopPopupRewardHolder::WhenCreated() {
    // These are placeholders under the same names that FillTexts uses later. "0H" stays when there
    // is no time left to fill in.
    if (highlightChoiceText) highlightChoiceText->arguments["time"] = std::string("0H");
    if (purchaseCountDescriptionText) purchaseCountDescriptionText->arguments["count"] = 0;
    if (discountStringEvent) discountStringEvent->arguments["discount"] = 0;
}

void ShopPopupRewardHolder::WhenStarted() {
    // Until the store tells the price.
    if (higherPrice) higherPrice->Object().SetActive(false);
    ChooseSetUp();
    // ChooseSetUp switches the object off when there is no bundle today; the panel then subscribes
    // to nothing and logs no showing.
    if (!Object().ActiveSelf()) return;
    FillTexts();
    if (!packSetUp) return;
    if (packSetUp->HasCoins()) packSetUp->SetCoinRewards(coinsRewards);
    if (packSetUp->HasBoosters()) packSetUp->SetUpBoosterRewards(boosterRewards);
    if (livesText && packSetUp->HasLives())
        livesText->SetText(
            LanguageUtils::GetLocaleString("Time_minutes", {{"0", packSetUp->GetLivesReward()}}));
    if (purchaseButton) purchaseButton->Init(productKey);
    // The store may tell its prices later than this.
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { UpdateHigherPrice(); });
    GameAnalyticsEvents::LogShopPopupShown(productKey);
}

void ShopPopupRewardHolder::WhenEnabled() {
    IAPManager::OnPurchaseComplete().Add(this, &ShopPopupRewardHolder::OnPurchaseComplete);
}

void ShopPopupRewardHolder::WhenDisabled() {
    IAPManager::OnPurchaseComplete().Remove(this);
}

void ShopPopupRewardHolder::ChooseSetUp() {
    // Cleared first, so that a repeated call through InitUI keeps no bundle or time from the one
    // before.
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

/// A pack whose set-up has no such number shows no line for it.
template <class Number>
std::optional<int> Supported(Number number) {
    // Classes derived from logic_error, such as invalid_argument and out_of_range, also count as
    // "no number"; a runtime_error passes on to the caller.
    try {
        return number();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

void ShopPopupRewardHolder::FillTexts() {
    if (!packSetUp) return;
    const auto show = [](const Ref<LocalizedText>& text, const char* name, std::optional<int> value) {
        if (!text) return;
        // A value of 0 is still shown; only a missing one hides the text.
        text->Object().SetActive(value.has_value());
        if (value) SetArgument(text, name, *value);
    };
    show(purchaseCountDescriptionText, "count", Supported([&] { return packSetUp->GetUsersCount(); }));
    show(discountStringEvent, "discount", Supported([&] { return packSetUp->GetDiscountPercent(); }));
    if (!todaysPackTimeleft.empty()) SetArgument(highlightChoiceText, "time", todaysPackTimeleft);
}

void ShopPopupRewardHolder::InitUI() {
    ChooseSetUp();
    FillTexts();
}

void ShopPopupRewardHolder::UpdateHigherPrice() {
    if (!higherPrice || !packSetUp) return;
    // A missing discount and a discount of 0 are treated alike. At 50 percent, a price of 4.99 in
    // USD gives "USD 7.485".
    const int discount = Supported([&] { return packSetUp->GetDiscountPercent(); }).value_or(0);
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
    // Drops the listeners the button already had, so that a press leads only to Close.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, &ShopPopupRewardHolder::Close);
}

void ShopPopupRewardHolder::OnPurchaseComplete(ProductKeyType key) {
    if (key != productKey) return;
    // The purchase manager has granted the product and written it to disk before telling anyone; granting
    // here too would give it twice.
    GameAnalyticsEvents::LogShopItemPurchasedFromPopup(productKey);
    // The player can press the close button during this delay; isClosing then makes the later
    // Close do nothing.
    CallAfter(DELAY_IN_SECONDS, [this] { Close(); });
}

void ShopPopupRewardHolder::Close() {
    if (isClosing) return;
    // Set before the action runs, so an action that leads back into Close returns at once.
    isClosing = true;
    if (closeAction) closeAction();
}

} // namespace Pellio
