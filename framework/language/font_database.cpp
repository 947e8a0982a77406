/*
 * Loads the font table from JSON and finds a language's entry by a linear search.
 */
#include "framework/language/font_database.h"

#include "platform/core/json.h"

#include <cctype>

namespace Pellio::Language {

FontDatabase FontDatabase::Load() {
    return LoadData<FontDatabase>("fonts.json");
}

const FontInfo* FontDatabase::GetFontInfoForLanguage(std::string_view languageCode) const {
    // Takes an unsigned char because `std::tolower` is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const FontInfo& info : fonts)
        if (std::ranges::equal(info.languageCode, languageCode, {}, lower, lower)) return &info;
    return nullptr;
}

} // namespace Pellio::Language
