#pragma once

#include "framework/common.h"
#include "platform/text/localization.h"

#include <string>
#include <string_view>

namespace Pellio::Language {

/// How code that builds a text itself reaches the string table.
class LanguageUtils {
public:
    /// The entry in the selected locale, or the English one if that is missing or empty.
    static std::string GetLocaleString(std::string_view key);
    /// The entry with its placeholders filled in: ("Time_days", {{"0", 3}}) gives "3d" in English.
    static std::string GetLocaleString(std::string_view key, const Platform::TextArguments& arguments);
    static std::string GetFirstCapitalizedLocaleString(std::string_view key);
    static std::string GetCamelLocaleString(std::string_view key);

    /// Gives every word, not only the first, a capital and lowers the rest.
    static std::string CapitalizeFirstLetter(std::string_view input);

    /// The same, leaving one space between words and none at the ends. A blank input is returned as it is.
    static std::string ToCamelCase(std::string_view input);

    /// Arabic and Hebrew, by their whole code.
    static bool IsRightToLeft(std::string_view languageCode) {
        return languageCode == "ar" || languageCode == "he";
    }
};

} // namespace Pellio::Language
