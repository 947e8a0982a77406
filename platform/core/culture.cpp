#include "platform/core/culture.h"

#include "platform/core/launch.h"
#include "platform/services/device.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <optional>

namespace Platform::Culture {
namespace {

icu::Locale CurrentLocale() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(Services::Get<Device>().SystemLocale(), status);
    // The numbers around these texts are written with Latin digits, so the separators must suit those.
    locale.setUnicodeKeywordValue("nu", "latn", status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::string ToLower(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(CurrentLocale()));
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(CurrentLocale()));
}

std::string ToTitleCase(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toTitle(nullptr, CurrentLocale()));
}

std::string DecimalSeparator() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(CurrentLocale(), status);
    return U_SUCCESS(status) ? ToUtf8(symbols.getSymbol(symbols.kDecimalSeparatorSymbol)) : ".";
}

std::string FormatGrouped(int64_t number) {
    // Making a formatter reads the locale's data and costs a hundred times a number's formatting: a ranking
    // formats hundreds at once. The cache follows the system's language.
    struct Cached {
        std::string locale;
        icu::number::LocalizedNumberFormatter formatter;
    };
    thread_local std::optional<Cached> cached;
    if (const std::string& locale = Services::Get<Device>().SystemLocale();
        !cached || cached->locale != locale)
        cached = Cached{locale, icu::number::NumberFormatter::withLocale(CurrentLocale())};

    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = cached->formatter.formatInt(number, status).toString(status);
    return U_SUCCESS(status) ? ToUtf8(text) : std::to_string(number);
}

} // namespace Platform::Culture
