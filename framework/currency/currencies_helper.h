#pragma once

#include <string>

namespace Corvane::CurrenciesHelper {

/// At most three digits and a suffix, with the device's decimal separator: 999, 1.05K, 12.3K, 123K, 2.15B.
/// A debt is written in full.
std::string Format(int value);

} // namespace Corvane::CurrenciesHelper
