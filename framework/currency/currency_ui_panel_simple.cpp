/*
 * Keeps a counter text in step with one currency's balance. Initialisation picks the currency,
 * draws the balance and subscribes to its change event, whose handler reads the balance again from
 * the controller.
 */
#include "framework/currency/currency_ui_panel_simple.h"

#include "framework/currency/currencies_controller.h"
#include "framework/currency/currencies_helper.h"
#include "framework/ui/pages/ui_controller.h"

namespace Corvane {
namespace {

constexpr int SHOP_TAB = 3;

} // namespace

void CurrencyUIPanelSimple::WhenCreated() {
    if (addButton) addButton->onClick.Add(this, &CurrencyUIPanelSimple::OnClickAdMoneyButton);
    Init();
}

void CurrencyUIPanelSimple::Init() {
    // A panel already bound through `Init(type)` keeps that currency when `WhenCreated` gets here.
    if (!currency) Init(currencyType);
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
    // Must come before `currency` is reassigned, since `Disable` unsubscribes from whichever
    // currency is stored.
    Disable();
    currencyType = type;
    currency = &CurrenciesController::GetCurrency(type);
    if (icon) icon->sprite = currency->icon;
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Redraw() {
    SetAmount(CurrenciesController::Get(currencyType));
}

void CurrencyUIPanelSimple::SetAmount(int amount) {
    text->SetText(useFormattedAmount ? CurrenciesHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::Activate() {
    if (!updateOnChange || !currency) return;
    // Dropping the old handler first keeps repeated calls from stacking up redraws.
    Disable();
    currency->OnCurrencyChanged().Add(this, [this](Currency&, int) { Redraw(); });
}

void CurrencyUIPanelSimple::Disable() {
    if (currency) currency->OnCurrencyChanged().Remove(this);
}

void CurrencyUIPanelSimple::OnClickAdMoneyButton() {
    UIController::ShowBottomTab(SHOP_TAB, true);
}

} // namespace Corvane
