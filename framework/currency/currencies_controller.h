#pragma once

#include "framework/currency/currency.h"

#include <span>

namespace Corvane {

/// The ledger of the player's balances. Every change marks the save and raises the currency's event.
/// A balance stops at the limits of its 32 bits. Asking for a type that the database lacks throws.
class CurrenciesController {
public:
    /// Needs the save. Only the first call counts.
    static void Init(CurrenciesDatabase database);

    /// Empty until `Init`; from then on each stays where it is for the whole launch.
    static std::span<Currency> Currencies();
    static Currency& GetCurrency(CurrencyType type);

    static int Get(CurrencyType type) { return GetCurrency(type).Amount(); }
    static bool HasAmount(CurrencyType type, int amount) { return Get(type) >= amount; }

    static void Set(CurrencyType type, int amount);
    static void Add(CurrencyType type, int amount);

    /// It may leave a debt: ask `HasAmount` first.
    static void Substract(CurrencyType type, int amount);

    /// Listens to every currency until `owner` is gone or unsubscribes.
    static void SubscribeGlobalCallback(const Referable* owner, const CurrencyCallback& callback);
    static void UnsubscribeGlobalCallback(const Referable* owner);
};

} // namespace Corvane
