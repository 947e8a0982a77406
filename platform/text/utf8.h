#pragma once

#include <string>
#include <string_view>

namespace Platform::Utf8 {

constexpr char32_t REPLACEMENT = U'\uFFFD';

/// Each ill-formed sequence becomes one `REPLACEMENT`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In characters, not bytes.
int Length(std::string_view text);

} // namespace Platform::Utf8
