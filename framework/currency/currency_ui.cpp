/*
 * Drives one currency panel through appearing, redrawing and leaving. `Show` binds the currency
 * and fades the panel in; `HideAfter` waits, fades it out and hands over to `Collapse`, which
 * shrinks the layout height to zero before deactivating and calling back. The `animation` handle
 * holds the running stage so that `Show` and `HideAfter` can kill it, and `isHiding` tells `Show`
 * whether it interrupts a hide.
 */
#include "framework/currency/currency_ui.h"

#include "framework/tween/tween.h"
#include "platform/text/utf8.h"

#include <utility>

namespace Corvane {
namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float COLLAPSE_SECONDS = 0.3f;
constexpr float PANEL_HEIGHT = 115;
constexpr std::array<Vector2, 6> PANEL_SIZES{{{200, PANEL_HEIGHT},
                                              {215, PANEL_HEIGHT},
                                              {240, PANEL_HEIGHT},
                                              {268, PANEL_HEIGHT},
                                              {285, PANEL_HEIGHT},
                                              {300, PANEL_HEIGHT}}};

} // namespace

Vector2 CurrencyUIHelper::GetPanelSize(int textLength) {
    // The length is clamped to 1..6 and shifted to an index: 0 gives width 200, 4 gives 268 and 9
    // gives 300.
    return PANEL_SIZES[size_t(std::clamp(textLength, 1, int(PANEL_SIZES.size())) - 1)];
}

void CurrencyUI::Show(const Currency& shownCurrency) {
    KillActive(animation);
    // A panel that is called back from hiding fades on from where it was.
    if (!std::exchange(isHiding, false)) canvasGroup->alpha = 0;

    currency = &shownCurrency;
    icon->sprite = currency->icon;
    SetActive(true);
    // This also restores the preferred height, which an interrupted collapse may have left part
    // way to zero.
    Redraw();
    animation = Fade(1);
}

void CurrencyUI::Redraw() {
    amountText->SetText(currency->AmountFormatted());
    const Vector2 size = CurrencyUIHelper::GetPanelSize(Utf8::Length(amountText->GetText()));
    GetRectTransform().SetSize(size);
    layoutElement->preferredWidth = size.x;
    layoutElement->preferredHeight = size.y;
}

void CurrencyUI::HideAfter(float seconds, SimpleCallback onHidden) {
    KillActive(animation);
    canvasGroup->alpha = 1;
    isHiding = true;
    hiddenCallback = std::move(onHidden);
    animation = Fade(0)->SetDelay(seconds)->OnComplete([this] { Collapse(); });
}

TweenHandle CurrencyUI::Fade(float alpha) {
    return Tween::DoFloat(canvasGroup->alpha, alpha, FADE_SECONDS,
                          [this](float value) { canvasGroup->alpha = value; })
        ->SetOwner(this);
}

void CurrencyUI::Collapse() {
    const auto setHeight = [this](float height) { layoutElement->preferredHeight = height; };
    animation =
        Tween::DoFloat(PANEL_HEIGHT, 0, COLLAPSE_SECONDS, setHeight)->SetOwner(this)->OnComplete([this] {
            isHiding = false;
            SetActive(false);
            // The callback is taken out before it runs, so a new one that it sets through
            // `HideAfter` is not lost.
            if (const SimpleCallback onHidden = std::exchange(hiddenCallback, {})) onHidden();
        });
}

} // namespace Corvane
