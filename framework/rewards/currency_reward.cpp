/*
 * Fills in the icons and labels of an offer's currencies, and later credits their amounts. `Init`
 * touches only what is shown; `ApplyReward` pays directly or hands the payment to the cloud as its
 * callback.
 */
#include "framework/rewards/currency_reward.h"

#include "framework/currency/currencies_controller.h"
#include "framework/currency/currencies_helper.h"
#include "framework/effects/floating_cloud.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

std::string LabelOf(const CurrencyReward::CurrencyData& entry) {
    const std::string amount =
        entry.formatTheNumber ? CurrenciesHelper::Format(entry.amount) : std::to_string(entry.amount);
    // An empty pattern shows the bare number; the default one turns 50 into "x50". The pattern
    // receives text, not a number, so a numeric specifier such as {0:d} would throw.
    return entry.textFormating.empty() ? amount : fmt::format(fmt::runtime(entry.textFormating), amount);
}

} // namespace

void CurrencyReward::Init() {
    for (const CurrencyData& entry : currencies) {
        if (entry.currencyImage)
            entry.currencyImage->sprite = CurrenciesController::GetCurrency(entry.currencyType).icon;
        if (entry.amountText) entry.amountText->SetText(LabelOf(entry));
    }
}

void CurrencyReward::ApplyReward() {
    // A copy, so that the player is paid even if the offer is gone before the cloud lands.
    const auto credit = [entries = currencies] {
        for (const CurrencyData& entry : entries) CurrenciesController::Add(entry.currencyType, entry.amount);
    };
    if (!spawnCurrencyCloud) return credit();
    FloatingCloud::SpawnCurrency(EnumName(currencyCloudType), currencyCloudSpawnPoint,
                                 currencyCloudTargetPoint, cloudElementsAmount, "", credit);
}

} // namespace Corvane
