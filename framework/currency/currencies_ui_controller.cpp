/*
 * Shows a panel per currency and keeps the panels in step with the balances. Init shows the first
 * panels and subscribes to each currency; from then on the change handler redraws, brings up or
 * retires them. ShowPanel is the one place that decides between a fixed panel and a pooled one.
 */
#include "framework/currency/currencies_ui_controller.h"

namespace Corvane {

void CurrenciesUIController::Init(std::span<Currency> currencies) {
    if (!panelPool) panelPool.emplace(panelObject, parentTrasnform);

    for (Currency& currency : currencies) {
        if (staticPanels.contains(currency.currencyType) || currency.data.displayAlways ||
            currency.Amount() > 0)
            ShowPanel(currency);
        // Removed first so that a repeated Init does not leave two handlers on one currency.
        currency.OnCurrencyChanged().Remove(this);
        currency.OnCurrencyChanged().Add(this, &CurrenciesUIController::OnCurrencyChanged);
    }
}

void CurrenciesUIController::OnCurrencyChanged(Currency& currency, int /*difference*/) {
    const CurrencyType type = currency.currencyType;
    // Leaves an empty entry if the type has no panel, which ShowPanel treats like a missing one.
    CurrencyUI* panel = activePanelsUI[type];
    // Holds back new panels only; one that is already up is still redrawn.
    if (!panel && std::ranges::count(currenciesToHide, type) > 0) return;
    if (!panel || panel->IsHiding()) panel = &ShowPanel(currency);

    panel->Redraw();
    if (currency.Amount() == 0 && !currency.data.displayAlways)
        panel->HideAfter(DISALBE_PANEL_IN_SECONDS,
                         WhileAlive(this, [this, type] { activePanelsUI.erase(type); }));
}

CurrencyUI& CurrenciesUIController::ShowPanel(const Currency& currency) {
    Ref<CurrencyUI>& panel = activePanelsUI[currency.currencyType];
    if (!panel) {
        const auto fixed = staticPanels.find(currency.currencyType);
        panel = fixed != staticPanels.end() ? fixed->second.Get() : panelPool->GetPooledComponent();
    }
    panel->Show(currency);
    return *panel;
}

} // namespace Corvane
