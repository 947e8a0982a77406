#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Texts and numbers by the rules of the device's locale. All text is UTF-8.
namespace Platform::Culture {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Every word starts with a capital and goes on in lower case.
std::string ToTitleCase(std::string_view text);

std::string DecimalSeparator();

/// With the locale's group separators: "1,234,567". The digits are always 0 to 9.
std::string FormatGrouped(int64_t number);

} // namespace Platform::Culture
