/*
 * Runs one store pack from its first display to its purchase. Starting builds the set-up, fills
 * the labels and prepares the button, then waits for the purchase module, whose answer updates the
 * button and may hide the pack. A finished purchase of the same product shows what was granted and
 * hides a pack that is no longer on sale.
 */
#include "monetisation/shop/shop_rewards_holder.h"

#include "framework/language/smart_string_manager.h"

namespace Pellio {
namespace {

void SetArgument(LocalizedText* text, const std::string& name, TextArgument value) {
    if (!text) return;
    text->arguments[name] = std::move(value);
    text->Refresh();
}

} // namespace

void ShopRewardsHolder::WhenCreated() {
    SetArgument(highlightChoiceText, "time", std::string("0H"));
    SetArgument(purchaseCountDescriptionText, "count", 0);
    SetArgument(discountStringEvent, "discount", 0);
}

void ShopRewardsHolder::WhenEnabled() {
    IAPManager::OnPurchaseComplete().Add(this, &ShopRewardsHolder::OnPurchaseComplete);
}

void ShopRewardsHolder::WhenDisabled() {
    IAPManager::OnPurchaseComplete().Remove(this);
}

void ShopRewardsHolder::WhenStarted() {
    SetUpPack();
    // Without a set-up the button is not initialised here and nothing waits for the purchase
    // module.
    if (!packSetUp) return;
    SetUpUI();
    InitializeComponents(*packSetUp);
    purchaseButton->Init(productKey);
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { OnIAPManagerLoaded(); });
}

void ShopRewardsHolder::InitUI() {
    SetUpPack();
    SetUpUI();
}

void ShopRewardsHolder::SetUpPack() {
    packSetUp = Pellio::SetUpPack(productKey, ShopDatabase::Shipped(), &todaysBundleHandler);
    if (productKey == ProductKeyType::TodaysPack) {
        // Today's pack disappears on a day without an offer, before the time left is read.
        if (!packSetUp) return SetActive(false);
        // Read only at set-up, so the label does not count down by itself.
        todaysPackTimeleft = todaysBundleHandler->GetTimeLeft();
    }
}

void ShopRewardsHolder::SetUpUI() {
    if (!packSetUp) return;
    if (purchaseCountDescriptionText)
        SetArgument(purchaseCountDescriptionText, "count", packSetUp->GetUsersCount());
    if (discountStringEvent) SetArgument(discountStringEvent, "discount", packSetUp->GetDiscountPercent());
    if (highlightChoiceText && !todaysPackTimeleft.empty())
        SetArgument(highlightChoiceText, "time", todaysPackTimeleft);
}

void ShopRewardsHolder::OnIAPManagerLoaded() {
    save = &IAPManager::ProductSave(productKey);
    product = IAPManager::GetProductData(productKey);
    purchaseButton->UpdateState(product);
    // Either sign is enough: the store's product data or the game's own record of the purchase.
    if (IsNonConsumable() && (product.IsPurchased() || save->value)) return SetActive(false);
    if (IsAnyRewardPointless()) SetActive(false);
}

void ShopRewardsHolder::OnPurchaseComplete(ProductKeyType key) {
    if (key != productKey) return;
    // The purchase manager has credited the pack and written its record; the pack shows it and goes
    // where it cannot be bought again.
    ShowGrantedRewards();
    // A bundle paid for on an earlier day leaves today's on sale.
    const auto isBundleSold = [this] {
        // The purchase was recorded through another handler; `GetStoredBundle` reads the file
        // again and so sees it.
        const auto stored = todaysBundleHandler->GetStoredBundle();
        return stored && stored->isPurchased;
    };
    if (IsNonConsumable() ||
        (productKey == ProductKeyType::TodaysPack && todaysBundleHandler && isBundleSold()))
        SetActive(false);
}

bool ShopRewardsHolder::IsNonConsumable() const {
    // A product without an item counts as consumable here, so it is not hidden as bought.
    const IAPItem* item = IAPManager::GetIAPItem(productKey);
    return item && item->productType != ProductType::Consumable;
}

} // namespace Pellio
