/*
 * Pairs a currency type with an amount and forwards balance checks and spending to the static
 * currency controller, so a price holds no balance of its own.
 */
#pragma once

#include "framework/currency/currencies_controller.h"
#include "framework/currency/currencies_helper.h"

namespace Corvane {

struct CurrencyPrice {
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("currencyType", currencyType);
        field("price", price, AtLeast(0));
    }

    Corvane::Currency& Currency() const { return CurrenciesController::GetCurrency(currencyType); }
    std::string FormattedPrice() const { return CurrenciesHelper::Format(price); }
    bool EnoughMoneyOnBalance() const { return CurrenciesController::HasAmount(currencyType, price); }
    // Makes no check of its own; `EnoughMoneyOnBalance` is the separate question to ask
    // beforehand.
    void SubstractFromBalance() const { CurrenciesController::Substract(currencyType, price); }

    /// For a rich text: the currency's icon, then the price in full.
    std::string GetTextWithIcon() const;
};

} // namespace Corvane
