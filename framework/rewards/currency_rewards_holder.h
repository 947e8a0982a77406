#pragma once

#include "framework/currency/currency_price.h"
#include "framework/currency/ui_currency_button.h"
#include "framework/rewards/rewards_holder.h"
#include "framework/save/save_object.h"

namespace Corvane {

/// An offer that is paid for with coins.
class CurrencyRewardsHolder final : public RewardsHolder {
public:
    std::string rewardID;
    Ref<UICurrencyButton> currencyButton;
    CurrencyPrice price;

    /// Makes it a one-time offer, hidden for good once it is bought.
    bool disableAfterPurchase = false;

    void WhenCreated() override;

private:
    void OnPurchased();

    SimpleBoolSave* save = nullptr;
};

} // namespace Corvane
