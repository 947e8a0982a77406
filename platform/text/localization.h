#pragma once

#include "platform/core/event.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct Locale {
    std::string code; ///< "de"
    std::string name; ///< In its own language: "Deutsch".
};

/// Values for an entry's named placeholders: `{{"count", 3}}` fills in "{count}".
using TextArgument = std::variant<int, float, std::string>;
using TextArguments = std::map<std::string, TextArgument, std::less<>>;

/// The locales of data/locales.json and their string tables. A locale's table is the merge of the flat JSON
/// files in data/strings/CODE/, so each feature keeps its texts in a file of its own.
///
/// Everything is read on first use and synchronously, so there is no initialisation to wait for. A
/// malformed file, or a key defined twice, throws a `DataError`.
class Localization {
public:
    static constexpr std::string_view TABLE = "Language";
    static constexpr std::string_view FALLBACK_CODE = "en";

    static const std::vector<Locale>& AvailableLocales();

    /// The one with exactly this code; null when there is none.
    static const Locale* FindLocale(std::string_view code);

    /// At first the system's language, or English if the game does not speak that.
    static const Locale& SelectedLocale();

    /// `locale` is one of the available ones. Selecting it again raises nothing.
    static void SetSelectedLocale(const Locale& locale);
    static Event<const Locale&>& SelectedLocaleChanged();

    /// The entry in `locale` (the selected one for null), else in English, else a notice that begins
    /// "No translation found for". Placeholders are left as they are.
    static std::string GetString(std::string_view key, const Locale* locale = nullptr);

    /// Fills in each "{name}" that has an argument and leaves the rest of the entry alone.
    static std::string Format(std::string_view entry, const TextArguments& arguments);

    /// The keys that the locale itself defines, sorted.
    static std::vector<std::string> Keys(const Locale& locale);

    /// Each key that was asked of a locale that lacks it, as "CODE/KEY", sorted.
    static std::vector<std::string> MissingKeys();
};

} // namespace Platform
