/*
 * Converts between UTF-8 bytes and whole code points with ICU's macros; counting is done by
 * decoding.
 */
#include "platform/text/utf8.h"

#include <unicode/utf8.h>

namespace Platform::Utf8 {

std::u32string Decode(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());

    std::u32string characters;
    for (int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, offset, length, character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    // The append macro checks no bounds, so the string starts at the worst case of four bytes per
    // character and is cut to the written length afterwards.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
    text.resize(length);
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

} // namespace Platform::Utf8
