/*
 * Keeps the list of currencies and a lookup by type, and sends each change of balance through one
 * function. Set, Add and Substract work out the wanted balance in their own way; Change then
 * limits it, stores it, marks the save and raises the currency's event. Init has to run first, as
 * lookups throw while the ledger is empty.
 */
#include "framework/currency/currencies_controller.h"

#include "framework/save/save_controller.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <climits>
#include <map>

namespace Corvane {
namespace {

struct Ledger {
    std::vector<Currency> currencies;
    // Points into the vector above, so that vector must not grow, shrink or be replaced once the
    // links are made. The early return in Init keeps a second call from doing so.
    std::map<CurrencyType, Currency*> currenciesLink;
    bool isInitialized = false;
};

Ledger& State() {
    return Launch::State<Ledger>();
}

int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// The event carries the change applied, which at a limit is less than the change asked for, so that the
/// events of an adding or a taking always add up to the balance.
void Change(CurrencyType type, int64_t balance, bool isSet = false) {
    // Throws for an unknown type before anything is changed or marked.
    Currency& currency = CurrenciesController::GetCurrency(type);
    const int before = currency.Amount();
    currency.SetAmount(Saturated(balance));
    SaveController::MarkAsSaveIsRequired();
    // Raised last, so listeners read the new balance. Adding 10 to 2147483640 stops at 2147483647
    // and reports 7.
    currency.OnCurrencyChanged().Raise(currency, isSet ? 0 : Saturated(int64_t{currency.Amount()} - before));
}

} // namespace

void CurrenciesController::Init(CurrenciesDatabase database) {
    Ledger& ledger = State();
    if (ledger.isInitialized) return;

    ledger.currencies = std::move(database.currencies);
    for (Currency& currency : ledger.currencies) {
        // A repeated type does not replace the link, so GetCurrency keeps returning the first
        // entry.
        if (!ledger.currenciesLink.emplace(currency.currencyType, &currency).second)
            Log::Error("[Currency Syste]: Currency with type {0} added to database twice!",
                       EnumName(currency.currencyType));
        currency.Init();
    }
    ledger.isInitialized = true;
}

std::span<Currency> CurrenciesController::Currencies() {
    return State().currencies;
}

Currency& CurrenciesController::GetCurrency(CurrencyType type) {
    const auto link = State().currenciesLink.find(type);
    if (link == State().currenciesLink.end())
        throw std::out_of_range(fmt::format("There is no currency of type {}", static_cast<int>(type)));
    return *link->second;
}

void CurrenciesController::Set(CurrencyType type, int amount) {
    Change(type, amount, true);
}

void CurrenciesController::Add(CurrencyType type, int amount) {
    // Widened to 64 bits before adding, so the sum cannot overflow before it is clamped.
    Change(type, int64_t{Get(type)} + amount);
}

void CurrenciesController::Substract(CurrencyType type, int amount) {
    Change(type, int64_t{Get(type)} - amount);
}

// Reaches the currencies present at this moment; before Init there are none, and nothing is
// subscribed.
void CurrenciesController::SubscribeGlobalCallback(const Referable* owner, const CurrencyCallback& callback) {
    for (Currency& currency : Currencies()) currency.OnCurrencyChanged().Add(owner, callback);
}

void CurrenciesController::UnsubscribeGlobalCallback(const Referable* owner) {
    for (Currency& currency : Currencies()) currency.OnCurrencyChanged().Remove(owner);
}

} // namespace Corvane
