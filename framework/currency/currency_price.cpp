/*
 * Builds a price's rich text from a sprite tag numbered by the currency type and the unabbreviated
 * amount.
 */
#include "framework/currency/currency_price.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

constexpr std::string_view TEXT_FORMAT = "<sprite name={0}>{1}";

} // namespace

std::string CurrencyPrice::GetTextWithIcon() const {
    return fmt::format(TEXT_FORMAT, static_cast<int>(currencyType), price);
}

} // namespace Corvane
