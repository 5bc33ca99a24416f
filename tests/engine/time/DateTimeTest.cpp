/*
 * Checks dates and time spans: their text forms in both directions, their arithmetic, and how they
 * treat impossible or out-of-range values. Tests that need the current time or a local zone
 * construct a ManualDateTimeClock, which is in use from then on and supplies both. Results
 * therefore do not depend on the machine's clock or zone.
 */
#include "engine/time/DateTime.h"
#include "engine/log/Log.h"
#include "engine/time/ManualDateTimeClock.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(DateTimeTest, WritesTheIsoFormWithItsKind) {
    // Not named again, but needed: it sets the local offset of +02:00 that the Local row writes
    // and reads back.
    const engine::ManualDateTimeClock clock(0, TimeSpan(2, 0, 0));
    struct Case {
        DateTime value;
        const char* text;
    };
    // The suffix carries the kind: Z for Utc, an offset for Local, nothing otherwise. Trailing
    // zeros of the fraction are dropped, so 250 ms is .25, while a single tick of 100 ns needs
    // seven digits.
    const Case cases[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime(2024, 2, 29, 23, 59, 58, 0, DateTimeKind::Utc), "2024-02-29T23:59:58Z"},
        {DateTime(2024, 5, 1, 10, 20, 30, 250, DateTimeKind::Utc), "2024-05-01T10:20:30.25Z"},
        {DateTime(2024, 5, 1, 10, 20, 30) + TimeSpan(1), "2024-05-01T10:20:30.0000001"},
        {DateTime(1999, 12, 31, 8, 0, 0, 0, DateTimeKind::Local), "1999-12-31T08:00:00+02:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.value.ToString(), test.text);
        const std::optional<DateTime> parsed = DateTime::Parse(test.text);
        ASSERT_TRUE(parsed.has_value()) << test.text;
        // Ticks and kind are compared separately so that a lost suffix cannot hide behind an equal
        // time.
        EXPECT_EQ(parsed->Ticks(), test.value.Ticks()) << test.text;
        EXPECT_EQ(parsed->Kind(), test.value.Kind()) << test.text;
    }
}

TEST(DateTimeTest, ANegativeOffsetAndAnOtherZoneReadAsLocalTime) {
    // Both parts carry the minus sign because they are added up: -5 hours and -30 minutes make
    // -05:30.
    const engine::ManualDateTimeClock clock(0, TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTime(2020, 1, 1, 12, 0, 0, 0, DateTimeKind::Local).ToString(), "2020-01-01T12:00:00-05:30");
    // 12:00 at +01:00 is 11:00 UTC, which is 05:30 here.
    const std::optional<DateTime> parsed = DateTime::Parse("2020-01-01T12:00:00+01:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToString(), "2020-01-01T05:30:00-05:30");
}

TEST(DateTimeTest, RejectsTextsThatAreNotDates) {
    // The near misses mark the limits: a fraction needs one to seven digits, an offset needs
    // two-digit hours, hour 24 and year 0 do not exist, and nothing may follow the Z.
    for (const char* text :
         {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-01-01", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00Zx",
          "2024-01-01T00:00:00+2:00", "0000-01-01T00:00:00", "24-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTimeTest, ComponentsArithmeticAndClampingAtTheEnds) {
    const DateTime date(2000, 3, 1, 6, 7, 8, 9);
    EXPECT_EQ(date.Year(), 2000);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 1);
    EXPECT_EQ(date.Hour(), 6);
    EXPECT_EQ(date.Minute(), 7);
    EXPECT_EQ(date.Second(), 8);
    EXPECT_EQ(date.Millisecond(), 9);
    // 2000 is a leap year because it divides by 400, so the day before 1 March is the 29th.
    EXPECT_EQ((date - TimeSpan(1, 0, 0, 0)).ToString(), "2000-02-29T06:07:08.009");
    EXPECT_EQ(date - DateTime(2000, 2, 28), TimeSpan(2, 6, 7, 8, 9));
    EXPECT_EQ(date.AddSeconds(0.5).Millisecond(), 509);
    // Stepping past either end stays at that end instead of wrapping around.
    EXPECT_EQ(DateTime() - TimeSpan(1), DateTime());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1, 0, 0), DateTime::MaxValue());
    EXPECT_LT(DateTime(2000, 1, 1), DateTime(2000, 1, 2));
}

TEST(DateTimeTest, AnImpossibleDateLogsAndGivesTheZeroDate) {
    engine::LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime());
    // The message gives the parts as passed, without padding zeros.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2023-2-29"));
}

TEST(DateTimeTest, NowAndUtcNowComeFromTheClockInUse) {
    // The clock takes UTC ticks and a local offset, so 12:00 UTC reads as 15:00 local.
    engine::ManualDateTimeClock clock(DateTime(2030, 6, 1, 12, 0, 0).Ticks(), TimeSpan(3, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2030-06-01T12:00:00Z");
    EXPECT_EQ(DateTime::Now().ToString(), "2030-06-01T15:00:00+03:00");
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2030-06-01T12:01:30Z");
    // The two readings can be equal because the manual clock stands still between calls to
    // Advance.
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST(TimeSpanTest, WritesAndReadsTheSpanForm) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    // Unlike a date, a span writes its fraction with all seven digits, and leaves it out when it
    // is zero. Days come before a dot, and one minus sign in front covers the whole span.
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(3, 4, 5, 6, 0), "3.04:05:06"},
        {TimeSpan(0, 0, 0, 1, 500), "00:00:01.5000000"},
        {-TimeSpan(1, 0, 0, 0, 1), "-1.00:00:00.0010000"},
        {TimeSpan(1), "00:00:00.0000001"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.value.ToString(), test.text);
        EXPECT_EQ(TimeSpan::Parse(test.text), test.value) << test.text;
    }
    // Two parts are read as hours and minutes, not minutes and seconds.
    EXPECT_EQ(TimeSpan::Parse("1:02"), TimeSpan(1, 2, 0));
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromSeconds(1.5));
    // Hours stop at 23 because larger spans need the day part. The last text is well formed but
    // too long: 99999999 days at 864,000,000,000 ticks each exceed an int64.
    for (const char* text :
         {"", "1", "24:00:00", "00:60:00", "1.2.3", "00:00:00.", "abc", "99999999.00:00:00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
    }
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    // Negating a span negates its components too.
    EXPECT_EQ((-span).Hours(), -2);
    // Too many seconds for an int64 give the largest span, not an overflowed one.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan(std::numeric_limits<std::int64_t>::max()));
}

} // namespace
