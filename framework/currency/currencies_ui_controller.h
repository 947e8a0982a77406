#pragma once

#include "framework/currency/currency_ui.h"
#include "framework/pools/pool.h"

#include <map>
#include <span>

namespace Corvane {

/// A bar with a panel for each currency that the player holds. Panels come and go with the balances.
class CurrenciesUIController final : public Component {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 5;

    /// Panels that are part of the bar's layout; every other currency gets a copy of `panelObject`.
    std::map<CurrencyType, Ref<CurrencyUI>> staticPanels;
    Prefab panelObject;
    Ref<Transform> parentTrasnform;

    /// A change of these never brings up a panel.
    std::vector<CurrencyType> currenciesToHide;

    void Init(std::span<Currency> currencies);

private:
    void OnCurrencyChanged(Currency& currency, int difference);
    CurrencyUI& ShowPanel(const Currency& currency);

    std::optional<PoolGeneric<CurrencyUI>> panelPool;
    std::map<CurrencyType, Ref<CurrencyUI>> activePanelsUI;
};

} // namespace Corvane
