#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// A name reduced to a number, at compile time where it can be: animator states and parameters,
/// shader properties. It is never stored in a file.
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(std::string_view name) : value(0xCBF29CE484222325) {
        // FNV-1a.
        for (const char c : name) value = (value ^ static_cast<uint8_t>(c)) * 0x100000001B3;
    }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    constexpr auto operator<=>(const NameId&) const = default;

private:
    uint64_t value = 0;
};

} // namespace Platform
