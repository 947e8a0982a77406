/*
 * Ties a currency to its save record, which is the only place its balance is kept. Init attaches
 * the record, so it must run before the balance is read or set; reading and writing then go
 * straight to that record.
 */
#include "framework/currency/currency.h"

#include "framework/currency/currencies_helper.h"
#include "framework/save/save_controller.h"
#include "platform/core/json.h"
#include "platform/scene/prefab_json.h"

namespace Corvane {

struct Currency::Save final : ISaveObject {
    static constexpr int NEW_RECORD = -1;

    int amount = NEW_RECORD;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("amount", amount, AtLeast(0));
    }
};

void Currency::Init() {
    // The record's name contains the number of the currency type, so renumbering a type would cut
    // it off from its stored balance.
    save = SaveController::GetSaveObject<Save>("currency:" + std::to_string(static_cast<int>(currencyType)));
    // A stored 0 stays 0, so a player who has spent everything is not given the default amount
    // again.
    if (save->amount == Save::NEW_RECORD) save->amount = defaultAmount;
}

int Currency::Amount() const {
    return save->amount;
}

std::string Currency::AmountFormatted() const {
    return CurrenciesHelper::Format(Amount());
}

void Currency::SetAmount(int amount) {
    save->amount = amount;
}

CurrenciesDatabase CurrenciesDatabase::Load() {
    return LoadData<CurrenciesDatabase>("currencies.json");
}

} // namespace Corvane
