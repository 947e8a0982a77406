#pragma once

#include "framework/currency/currencies_controller.h"
#include "framework/startup/init_module.h"

namespace Corvane {

/// Opens the ledger on the shipped currencies. It runs after the save module.
class CurrencyInitModule final : public InitModule {
public:
    std::string_view ModuleName() const override { return "Currencies"; }
    void CreateComponent() override { CurrenciesController::Init(CurrenciesDatabase::Load()); }
};

} // namespace Corvane
