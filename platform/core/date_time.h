#pragma once

#include "platform/core/time_span.h"

#include <optional>

namespace Platform {

/// The numbers are stored in files. An unspecified date counts as local where that matters.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of the calendar and the wall clock, in ticks of 100 ns since 0001-01-01. Comparison and
/// arithmetic use the reading alone, whatever its kind, and stop at the ends of the calendar.
/// The present and the time zone come from the `Clock` service.
class DateTime {
public:
    /// The last tick of the year 9999.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    /// The earliest date, which also stands for "never".
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek GetDayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Both give a UTC date.
    static DateTime FromUnixTicks(int64_t unixTicks);
    static DateTime FromUnixSeconds(int64_t unixSeconds);
    int64_t ToUnixSeconds() const;

    /// The packed form: the kind in the top two bits, over the ticks. A local date is packed as its UTC
    /// instant, so it is still the same moment when unpacked in another time zone.
    static DateTime FromBinary(int64_t packed);
    int64_t ToBinary() const;

    /// "2025-03-05T10:00:00.0000000+01:00"; with "Z" for a UTC date and no suffix for an unspecified one.
    std::string ToRoundTripText() const;

    /// Reads that form, in which everything after the day is optional. A text with an offset or "Z" gives
    /// the local time of that moment.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    /// How far this reading is ahead of UTC, in ticks.
    int64_t UtcOffset() const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Tells the two passes apart through the hour that repeats when the clocks go back.
    bool isBeforeClocksGoBack = false;
};

} // namespace Platform
