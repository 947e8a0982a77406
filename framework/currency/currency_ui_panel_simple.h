#pragma once

#include "framework/currency/currency.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Corvane {

/// The coin counter of a page, with an optional "+" button that leads to the shop.
class CurrencyUIPanelSimple final : public UIComponent {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Button> addButton;

    void WhenCreated() override;

    /// Only the first call counts.
    void Init();

    /// Starts over for that currency.
    void Init(CurrencyType type);

    void Redraw();

    /// Shows an amount other than the balance, as a count-up does.
    void SetAmount(int amount);

    /// Start and stop following the balance, for a panel with `updateOnChange`.
    void Activate();
    void Disable();

    void OnClickAdMoneyButton();

private:
    Currency* currency = nullptr;
};

} // namespace Corvane
