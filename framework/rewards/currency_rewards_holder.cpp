/*
 * Sells its rewards through a currency button and records the purchase under `rewardID`, so that a
 * one-time offer stays hidden in later launches.
 */
#include "framework/rewards/currency_rewards_holder.h"

#include "framework/save/save_controller.h"

namespace Corvane {

void CurrencyRewardsHolder::WhenCreated() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    // A hidden offer returns here, before its button gets a price or a handler.
    if ((disableAfterPurchase && save->value) || IsAnyRewardPointless()) return SetActive(false);

    currencyButton->Init(price.price, price.currencyType);
    currencyButton->Purchased().Add(this, &CurrencyRewardsHolder::OnPurchased);
}

void CurrencyRewardsHolder::OnPurchased() {
    ApplyRewards();
    save->value = true;
    if (disableAfterPurchase) SetActive(false);
    SaveController::MarkAsSaveIsRequired();
}

} // namespace Corvane
