/*
 * Checks that dates, durations and locale-dependent text come out right whatever zone or locale is
 * in force. The Dates tests go through the system's zone: EnterZone sets TZ, and the provided
 * ZonedClock leaves the conversions to follow it. The later tests that need surroundings build a
 * Stage instead, and change its clock's offset or its device's locale between expectations.
 */
#include "platform/core/date_time.h"

#include "platform/core/culture.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Testing {
namespace {

/// A stopped clock in the system's time zone.
struct ZonedClock final : Clock {
    double Seconds() const override { return 0; }
    int64_t UnixTicks() const override { return 0; }
};

class Dates : public testing::Test {
protected:
    // The member launch is constructed before this body runs, so the clock is provided to a launch
    // already under way.
    Dates() { Services::Provide<Clock>(std::make_shared<ZonedClock>()); }
    ~Dates() override { unsetenv("TZ"); }

    static void EnterZone(const std::string& zone) { setenv("TZ", zone.c_str(), true); }

private:
    Launch launch;
};

TEST_F(Dates, EveryStoredFormMatchesTheReference) {
    std::ifstream table("tests/fixtures/dates.tsv");
    std::string zone, text;
    std::getline(table, text);
    int rows = 0;
    // A field that does not fit ends the loop as quietly as the end of the table does, so the
    // count of 8 below is what catches a missing or shortened table.
    for (int64_t ticks, packed, unixSeconds; table >> zone >> text >> ticks >> packed >> unixSeconds;
         ++rows) {
        SCOPED_TRACE(zone + " " + text);
        EnterZone(zone);
        const DateTime date(ticks, DateTimeKind::Local);
        EXPECT_EQ(date.ToRoundTripText(), text);
        EXPECT_EQ(date.ToBinary(), packed);
        EXPECT_EQ(date.ToUnixSeconds(), unixSeconds);
        EXPECT_EQ(DateTime::Parse(text).value().Ticks(), ticks);
        EXPECT_EQ(DateTime::FromBinary(packed).Ticks(), ticks);

        // Both forms were made in the row's zone. Read in another, they must still mean the same
        // moment, even where the local ticks differ.
        EnterZone("Asia/Tokyo");
        EXPECT_EQ(DateTime::Parse(text).value().ToUnixSeconds(), unixSeconds);
        EXPECT_EQ(DateTime::FromBinary(packed).ToUnixSeconds(), unixSeconds);
    }
    EXPECT_EQ(rows, 8);
}

TEST_F(Dates, AMomentSurvivesBeingStoredWhileTheClocksChange) {
    EnterZone("Europe/Berlin");
    // On these days Berlin skips an hour and repeats one. In October 00:30 and 01:30 UTC both read
    // 02:30 locally, so the stored forms must also keep which of the two was meant.
    for (const DateTime day : {DateTime(2025, 3, 30), DateTime(2025, 10, 26)}) {
        for (int halfHours = 0; halfHours < 12; ++halfHours) {
            const int64_t moment = day.ToUnixSeconds() + halfHours * 1800;
            const DateTime local = DateTime::FromUnixSeconds(moment).ToLocalTime();
            EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).ToUnixSeconds(), moment);
            EXPECT_EQ(DateTime::Parse(local.ToRoundTripText()).value().ToUnixSeconds(), moment);
        }
    }
}

TEST_F(Dates, NonsenseIsRefusedAndTheCalendarsEndsHold) {
    EnterZone("Asia/Kolkata");
    for (const char* text : {"", "soon", "2025-02-29", "2025-3-5", "2025-03-05T24:00", "2025-03-05T10:00+1",
                             "0000-01-01", "2025-03-05T10:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));

    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
    // Kolkata is 5:30 ahead of UTC, so local tick 0 lies before the first moment UTC can express;
    // it must stop at the calendar's start rather than wrap.
    EXPECT_EQ(DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary()), DateTime());
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).AddDays(-1), DateTime());
}

TEST(Calendar, FollowsTheClockAndItsZone) {
    Stage stage;
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 5, 10));
    // Eleven hours behind UTC it is still Tuesday 4 March, 20 whole days after 12 February; the
    // hours of the day begun are not counted.
    stage.clock->utcOffsetSeconds = -11 * 3600;
    EXPECT_EQ(DateTime::Today().ToRoundTripText(), "2025-03-04T00:00:00.0000000-11:00");
    EXPECT_EQ(DateTime::Now().GetDayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ((DateTime::Now() - DateTime(2025, 2, 12)).Days(), 20);
}

TEST(TimeSpans, PrintTheirComponentsWithoutASign) {
    // The sum is 1 day 02:03:05.9: hh leaves the day out, and the fraction is cut, not rounded up
    // to 06.
    const TimeSpan span = TimeSpan::FromHours(26) + TimeSpan::FromSeconds(185.9);
    EXPECT_EQ(span.Format(R"({0:hh\:mm\:ss})"), "02:03:05");
    EXPECT_EQ((-span).Format(R"(in {0:d\d} {0:m\:ss}!)"), "in 1d 3:05!");
}

TEST(Cultures, FollowTheDevicesLocale) {
    Stage stage;
    EXPECT_EQ(Culture::ToTitleCase("ÉCOLE de l'été"), "École De L'été");
    EXPECT_EQ(Culture::FormatGrouped(1234567), "1,234,567");
    stage.device->locale = "tr-TR";
    EXPECT_EQ(Culture::ToLower("ILIK"), "ılık");
    EXPECT_EQ(Culture::DecimalSeparator(), ",");
    stage.device->locale = "ar-EG";
    EXPECT_EQ(Culture::FormatGrouped(1250), "1,250");
    stage.device->locale = "?";
    EXPECT_EQ(Culture::DecimalSeparator(), ".");
}

} // namespace
} // namespace Testing
