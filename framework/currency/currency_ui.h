#pragma once

#include "framework/currency/currency.h"
#include "framework/tween/tween_case.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout.h"

namespace Corvane {

namespace CurrencyUIHelper {

/// The size of a panel whose amount is that many characters long.
Vector2 GetPanelSize(int textLength);

} // namespace CurrencyUIHelper

/// One currency's panel in a `CurrenciesUIController` bar.
class CurrencyUI final : public UIComponent {
public:
    Ref<Text> amountText;
    Ref<Image> icon;
    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;

    /// Activates the panel for the currency and fades it in.
    void Show(const Currency& shownCurrency);

    /// Shows the balance and sizes the panel to it.
    void Redraw();

    /// After the delay it fades out, closes its gap in the bar and deactivates, unless it is shown again.
    void HideAfter(float seconds, SimpleCallback onHidden);
    bool IsHiding() const { return isHiding; }

private:
    TweenHandle Fade(float alpha);
    void Collapse();

    const Currency* currency = nullptr;
    TweenHandle animation;
    SimpleCallback hiddenCallback;
    bool isHiding = false;
};

} // namespace Corvane
