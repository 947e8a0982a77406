#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Gives an enumeration its names, for data files and texts. It goes at namespace scope, in the
/// enumeration's own namespace: `ENUM_NAMES(Weather, Sun, Rain, Snow);`
#define ENUM_NAMES(Enum, ...)                                                                                \
    [[maybe_unused]] constexpr auto EnumEntriesOf(Enum) {                                                    \
        using enum Enum;                                                                                     \
        return ::Platform::PairWithNames(std::array{__VA_ARGS__}, #__VA_ARGS__);                             \
    }                                                                                                        \
    static_assert(std::is_enum_v<Enum>)

namespace Platform {

template <class Enum>
struct EnumEntry {
    Enum value{};
    std::string_view name;
};

/// `names` is the list as it was written: separated by commas and perhaps spaces.
template <class Enum, size_t COUNT>
constexpr auto PairWithNames(std::array<Enum, COUNT> values, std::string_view names) {
    std::array<EnumEntry<Enum>, COUNT> entries;
    for (size_t i = 0; i < COUNT; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        entries[i] = {values[i], names.substr(0, names.find_first_of(", "))};
        names.remove_prefix(entries[i].name.size());
    }
    return entries;
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumEntriesOf(value);
};

template <NamedEnum Enum>
inline constexpr auto ENUM_ENTRIES = EnumEntriesOf(Enum{});

/// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& entry : ENUM_ENTRIES<Enum>)
        if (entry.value == value) return entry.name;
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : ENUM_ENTRIES<Enum>)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

/// Every named value, in the order of the declaration.
template <NamedEnum Enum>
constexpr auto EnumValues() {
    std::array<Enum, ENUM_ENTRIES<Enum>.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = ENUM_ENTRIES<Enum>[i].value;
    return values;
}

} // namespace Platform
