#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// A length of time in ticks of 100 ns. It may be negative.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    /// To the nearest tick, and no longer than the whole calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The components, truncated toward zero.
    int Days() const { return int(ticks / TICKS_PER_DAY); }
    int Hours() const { return int(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return int(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return int(ticks / TICKS_PER_SECOND % 60); }

    double TotalDays() const { return double(ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return double(ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return double(ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return double(ticks) / TICKS_PER_SECOND; }

    /// Fills in a text such as "Next in {0:mm\:ss}". A run of d, h, m or s is that component, padded to
    /// the run's length and without a sign; a backslash makes the next character literal.
    std::string Format(std::string_view format) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Platform
