/*
 * Shows a price on a button, dims it while the balance is too low and takes the price on a click.
 * `Init` binds price and currency, and the enable and disable hooks add and drop the balance
 * listener that refreshes the look. A click checks the balance again, subtracts, and only then
 * raises the purchase event.
 */
#include "framework/currency/ui_currency_button.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/currency/currencies_helper.h"
#include "framework/haptics/haptic.h"

namespace Corvane {
namespace {

constexpr float UNAFFORDABLE_ALPHA = 0.6f;

} // namespace

void UICurrencyButton::Init(int price, CurrencyType type) {
    // Has to run while `currency` still points at the old one, or its listener would stay behind.
    Unsubscribe();
    currentPrice = price;
    currency = &CurrenciesController::GetCurrency(type);

    button->onClick.Remove(this);
    button->onClick.Add(this, &UICurrencyButton::OnButtonClicked);
    currencyImage->sprite = currency->icon;
    buttonText->SetText(CurrenciesHelper::Format(price));
    Subscribe();
}

void UICurrencyButton::UpdateVisuals() {
    if (!currency) return;
    // The comparison is inclusive: a balance of 50 affords a price of 50, while 49 disables the
    // button.
    const bool isAffordable = currency->Amount() >= currentPrice;
    button->interactable = isAffordable;
    textAndIconCanvasGroup->alpha = isAffordable ? 1 : UNAFFORDABLE_ALPHA;
    if (disableMode == DisableMode::Sprite)
        buttonImage->sprite = isAffordable ? activeButtonSprite : disabledButtonSprite;
    else
        buttonImage->color = isAffordable ? activeButtonColor : disabledButtonColor;
}

void UICurrencyButton::WhenEnabled() {
    Subscribe();
}

void UICurrencyButton::WhenDisabled() {
    Unsubscribe();
}

void UICurrencyButton::Subscribe() {
    if (!currency) return;
    // `Init` and `WhenEnabled` both come here, so an earlier listener is removed before adding
    // another.
    Unsubscribe();
    currency->OnCurrencyChanged().Add(this, [this](Currency&, int) { UpdateVisuals(); });
    // The balance may have moved while nobody was listening.
    UpdateVisuals();
}

void UICurrencyButton::Unsubscribe() {
    if (currency) currency->OnCurrencyChanged().Remove(this);
}

void UICurrencyButton::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    if (!CurrenciesController::HasAmount(currency->currencyType, currentPrice)) return;
    CurrenciesController::Substract(currency->currencyType, currentPrice);
    purchased.Raise();
}

} // namespace Corvane
