/*
 * Converts between tick counts, calendar fields, time zones, packed numbers and text. Calendar
 * fields are worked out from whole days by `std::chrono`, and zone offsets come from the `Clock`
 * service, which is asked about an instant in UTC. A local reading does not hold its offset, so
 * `UtcOffset` finds it by trial; packing, text and Unix time rely on that. Dates are clamped to
 * the calendar, so sums that may leave it are done on plain ticks first.
 */
#include "platform/core/date_time.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Platform {
namespace {

constexpr int64_t SECOND = TimeSpan::TICKS_PER_SECOND;
constexpr int64_t MINUTE = TimeSpan::TICKS_PER_MINUTE;
constexpr int64_t HOUR = TimeSpan::TICKS_PER_HOUR;
constexpr int64_t DAY = TimeSpan::TICKS_PER_DAY;
constexpr int64_t UNIX_EPOCH = 719'162 * DAY;

constexpr int KIND_SHIFT = 62;
// The low 62 bits. `MAX_TICKS`, about 3.16e18, fits below 2^62, about 4.61e18.
constexpr int64_t TICKS_MASK = (int64_t{1} << KIND_SHIFT) - 1;

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::sys_days DayOf(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / DAY - UNIX_EPOCH / DAY));
}

int64_t ZoneOffsetAt(int64_t utcTicks) {
    return Services::Get<Clock>().UtcOffsetSeconds(utcTicks / SECOND - UNIX_EPOCH / SECOND) * SECOND;
}

/// `utcTicks` may lie just outside the calendar.
DateTime LocalAt(int64_t utcTicks) {
    if (utcTicks >= 0 && utcTicks <= DateTime::MAX_TICKS)
        return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
    // The offset is added before the constructor clamps: half an hour before the calendar's start,
    // in a zone one hour ahead, is still 00:30 on the first day.
    return DateTime(utcTicks + ZoneOffsetAt(utcTicks), DateTimeKind::Local);
}

/// Walks a date's text. A part that is not what it should be spoils the whole.
struct DateScanner {
    std::string_view rest;
    bool isValid = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Number(int digits, int max) {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) number = number * 10 + rest[0] - '0';
        // Exactly `digits` digits are required: "5" where two are due leaves one outstanding and
        // spoils the scan.
        isValid &= digits == 0 && number <= max;
        return number;
    }

    int TwoDigitsAfter(char mark, int max) {
        isValid &= Skip(mark);
        return Number(2, max);
    }

    int64_t HoursAndMinutes() {
        // Read in a statement of its own, because the operands of `+` may be evaluated in either
        // order and each read moves the scanner.
        const int64_t hours = Number(2, 23);
        return hours * HOUR + TwoDigitsAfter(':', 59) * MINUTE;
    }

    int64_t TimeOfDay() {
        int64_t ticks = HoursAndMinutes();
        if (Skip(':')) ticks += Number(2, 59) * SECOND;
        // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks.
        // After seven digits `unit` is 0, so further ones are read but add nothing.
        if (Skip('.'))
            for (int64_t unit = SECOND / 10; AtDigit(); unit /= 10) ticks += Number(1, 9) * unit;
        return ticks;
    }

    std::optional<int64_t> Offset() {
        if (Skip('Z')) return 0;
        if (Skip('+')) return HoursAndMinutes();
        if (Skip('-')) return -HoursAndMinutes();
        return std::nullopt;
    }
};

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<int64_t>(ticks, 0, MAX_TICKS)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(UNIX_EPOCH +
               std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() * DAY +
               hour * HOUR + minute * MINUTE + second * SECOND) {}

DateTime DateTime::UtcNow() {
    return FromUnixTicks(Services::Get<Clock>().UnixTicks());
}

int DateTime::Year() const {
    return int(std::chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return int(unsigned(std::chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return int(unsigned(std::chrono::year_month_day(DayOf(ticks)).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    return DayOfWeek(std::chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    if (kind != DateTimeKind::Utc) return *this;
    const int64_t offset = ZoneOffsetAt(ticks);
    DateTime local(ticks + offset, DateTimeKind::Local);
    // If the clocks go from two hours ahead to one at 01:00 UTC, both 00:30 and 01:30 UTC read
    // 02:30 locally; only the first gets the flag.
    local.isBeforeClocksGoBack = ZoneOffsetAt(ticks + DAY) < offset;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    return DateTime(ticks - UtcOffset(), DateTimeKind::Utc);
}

int64_t DateTime::UtcOffset() const {
    if (kind == DateTimeKind::Utc) return 0;
    // Around a change of the clocks either offset may be the one that leads back to this reading.
    const int64_t earlier = ZoneOffsetAt(ticks - DAY);
    const int64_t later = ZoneOffsetAt(ticks + DAY);
    const auto fits = [this](int64_t offset) { return ZoneOffsetAt(ticks - offset) == offset; };
    // The flag survives arithmetic and may sit on a reading far from any change, so it counts only
    // if the earlier offset fits. Where neither fits, in the hour skipped when the clocks go
    // forward, the earlier offset is used.
    if (isBeforeClocksGoBack && fits(earlier)) return earlier;
    return fits(later) ? later : earlier;
}

DateTime DateTime::FromUnixTicks(int64_t unixTicks) {
    return DateTime(UNIX_EPOCH, DateTimeKind::Utc) + TimeSpan{unixTicks};
}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds) {
    // Clamped before the multiplication, which could otherwise overflow.
    return FromUnixTicks(std::clamp(unixSeconds, -MAX_TICKS / SECOND, MAX_TICKS / SECOND) * SECOND);
}

int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided before the subtraction, so times before 1970 round down: half a second
    // before it gives -1, not 0.
    return ToUniversalTime().ticks / SECOND - UNIX_EPOCH / SECOND;
}

DateTime DateTime::FromBinary(int64_t packed) {
    const int64_t stored = packed & TICKS_MASK;
    // A set top bit marks a local date and makes the number negative.
    if (packed >= 0) return DateTime(stored, DateTimeKind(packed >> KIND_SHIFT));
    // East of Greenwich the first hours of the calendar are negative in UTC, and were packed wrapped round.
    return LocalAt(stored > TICKS_MASK - DAY ? stored - TICKS_MASK - 1 : stored);
}

int64_t DateTime::ToBinary() const {
    // Worked out on plain ticks, since `ToUniversalTime` would clamp an instant that lies before
    // the calendar's start.
    const int64_t stored = kind == DateTimeKind::Local ? (ticks - UtcOffset()) & TICKS_MASK : ticks;
    return int64_t(uint64_t(kind) << KIND_SHIFT) | stored;
}

std::string DateTime::ToRoundTripText() const {
    const TimeSpan time = TimeOfDay();
    const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(),
                                         time.Hours(), time.Minutes(), time.Seconds(), ticks % SECOND);
    if (kind == DateTimeKind::Unspecified) return text;
    if (kind == DateTimeKind::Utc) return text + "Z";
    const TimeSpan offset{UtcOffset()};
    return text + offset.Format(offset.ticks < 0 ? "-{0:hh:mm}" : "+{0:hh:mm}");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateScanner scanner{text};
    const int year = scanner.Number(4, 9999);
    const int month = scanner.TwoDigitsAfter('-', 12);
    const int day = scanner.TwoDigitsAfter('-', 31);
    const int64_t timeOfDay = scanner.Skip('T') || scanner.Skip(' ') ? scanner.TimeOfDay() : 0;
    const auto offset = scanner.Offset();
    // Checked before the date is built, because the constructor would carry 30 February over into
    // March.
    if (!scanner.isValid || !scanner.rest.empty() || year == 0 || !CalendarDay(year, month, day).ok())
        return std::nullopt;

    const DateTime reading = DateTime(year, month, day) + TimeSpan{timeOfDay};
    return offset ? LocalAt(reading.ticks - *offset) : reading;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    // Clamping the span and not the sum keeps the addition from overflowing. The kind and the flag
    // carry over from the original.
    moved.ticks += std::clamp(span.ticks, -ticks, MAX_TICKS - ticks);
    return moved;
}

} // namespace Platform
