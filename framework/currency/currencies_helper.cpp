/*
 * Shortens a balance for display by dividing it by a thousand until it is below a thousand, then
 * picks the number of decimals by its size and adds the matching suffix.
 */
#include "framework/currency/currencies_helper.h"

#include "platform/core/culture.h"

#include <array>
#include <cmath>

namespace Corvane::CurrenciesHelper {
namespace {

constexpr int THOUSAND = 1000;
constexpr std::array DIGITS{"", "K", "M", "B", "T", "Qa"};

/// Rounded to a `parts`th (10 or 100), with no zeros at the end of the fraction.
std::string WithFraction(float value, long parts) {
    // For 1.05 in hundredths this is 105. Adding parts to the remainder gives 105 again, and
    // dropping its first digit leaves "05", so the leading zero survives.
    const long scaled = std::lround(value * float(parts));
    std::string fraction = std::to_string(parts + scaled % parts).substr(1);
    while (fraction.ends_with('0')) fraction.pop_back();

    const std::string whole = std::to_string(scaled / parts);
    return fraction.empty() ? whole : whole + Platform::Culture::DecimalSeparator() + fraction;
}

} // namespace

std::string Format(int value) {
    // Negative values also leave here, undivided.
    if (value < THOUSAND) return std::to_string(value);

    auto reduced = static_cast<float>(value);
    size_t divisions = 0;
    for (; reduced >= THOUSAND; ++divisions) reduced /= THOUSAND;

    // Cut, not rounded, so 999999 gives 999K and never 1000K. Below 100, rounding may carry over:
    // 99999 gives 100K.
    if (reduced >= 100) return std::to_string(static_cast<int>(reduced)) + DIGITS[divisions];
    return WithFraction(reduced, reduced >= 10 ? 10 : 100) + DIGITS[divisions];
}

} // namespace Corvane::CurrenciesHelper
