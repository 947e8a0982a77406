/*
 * Looks up localised strings by key and changes their letter case. A lookup that finds nothing
 * usable in the selected locale is repeated in the fallback locale, and the capitalising variants
 * work on the result of that lookup.
 */
#include "framework/language/language_utils.h"

#include "platform/core/culture.h"
#include "platform/text/localization.h"

namespace Pellio::Language {
namespace {

constexpr std::string_view MISSING_NOTICE = "no translation found for";

} // namespace

std::string LanguageUtils::GetLocaleString(std::string_view key) {
    std::string entry = Localization::GetString(key);
    // The entry is lowered before the search, so the notice is recognised in any letter case only
    // while the constant itself stays in lower case.
    if (!entry.empty() && Culture::ToLower(entry).find(MISSING_NOTICE) == std::string::npos) return entry;
    return Localization::GetString(key, Localization::FindLocale(Localization::FALLBACK_CODE));
}

std::string LanguageUtils::GetLocaleString(std::string_view key, const TextArguments& arguments) {
    return Localization::Format(GetLocaleString(key), arguments);
}

std::string LanguageUtils::GetFirstCapitalizedLocaleString(std::string_view key) {
    return CapitalizeFirstLetter(GetLocaleString(key));
}

std::string LanguageUtils::GetCamelLocaleString(std::string_view key) {
    return ToCamelCase(GetLocaleString(key));
}

std::string LanguageUtils::CapitalizeFirstLetter(std::string_view input) {
    return Culture::ToTitleCase(Culture::ToLower(input));
}

std::string LanguageUtils::ToCamelCase(std::string_view input) {
    // Without this return, an input of spaces alone would come out empty, as the loop below would
    // find no word.
    if (input.find_first_not_of(" \t\r\n") == input.npos) return std::string(input);

    std::string words;
    for (size_t start = input.find_first_not_of(' '); start != input.npos;) {
        const size_t end = input.find(' ', start);
        if (!words.empty()) words += ' ';
        words += CapitalizeFirstLetter(input.substr(start, end - start));
        // After the last word `end` is `npos`, the search from there finds nothing and the loop
        // stops. For " play  NOW " the passes add "Play" and "Now", giving "Play Now".
        start = input.find_first_not_of(' ', end);
    }
    return words;
}

} // namespace Pellio::Language
