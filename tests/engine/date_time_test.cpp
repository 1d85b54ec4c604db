/*
 * Checks the calendar type against worked values: parts to ticks and back, file and Unix times,
 * round-trip text, arithmetic and clamping. A tick is 100 nanoseconds, counted from the start of
 * year 1. Ticks hold the reading of the value's own clock, while Unix times, file times,
 * differences and comparisons take the offset into account and work on instants.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(DateTime, CalendarPartsMatchWorkedValues) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        int64_t ticks;
        int dayOfWeek, dayOfYear;
    };
    // Days of the week count from Sunday as 0, so Thursday 1 January 1970 is 4. Days of the year
    // count from 1: 1 March 1900 is 31 + 28 + 1 = 60, the same number as 29 February 2000, because
    // only 2000 is a leap year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},
        {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, 4, 60},  // 1900 is not a leap year
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4, 1},
        {2000, 2, 29, 12, 0, 0, 0, 630874224000000000, 2, 60},
        {2026, 12, 30, 5, 43, 52, 0, 639342062320000000, 3, 364},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, 5, 365},
    };
    for (const Case& c : cases) {
        DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::Utc);
        SCOPED_TRACE(t.ToRoundTripString());
        EXPECT_EQ(t.Ticks(), c.ticks);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        // And back from the ticks.
        DateTime back = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
    }
}

TEST(DateTime, InvalidPartsAreClampedWithAWarning) {
    LogCapture capture;
    // Each part is clamped by itself and nothing carries over: day 30 becomes 28, the last of
    // February 2026, and hour 25 becomes 23 on that same day.
    DateTime t(2026, 2, 30, 25, 0, 0, 0);
    EXPECT_EQ(t.ToRoundTripString(), "2026-02-28T23:00:00.0000000");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a valid date"));
}

TEST(DateTime, FileAndUnixTimes) {
    DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // File times count the same 100-nanosecond ticks from the start of 1601, so the Unix epoch is
    // the span between the two starting points.
    EXPECT_EQ(epoch.ToFileTimeUtc(), 116444736000000000);
    EXPECT_EQ(DateTime::FromFileTimeUtc(116444736000000000).Ticks(), epoch.Ticks());
    EXPECT_EQ(DateTime::FromFileTimeUtc(0).Year(), 1601);

    DateTime t(2026, 12, 30, 5, 43, 52, 0, DateTimeKind::Utc);
    EXPECT_EQ(t.ToUnixSeconds(), 1798609432);
    EXPECT_EQ(DateTime::FromUnixSeconds(1798609432).Ticks(), t.Ticks());
    EXPECT_EQ(DateTime::FromUnixSeconds(1798609432).Kind(), DateTimeKind::Utc);
    // Before the epoch, whole seconds round down.
    EXPECT_EQ(epoch.AddTicks(-1).ToUnixSeconds(), -1);

    // The same moment on a +03:00 clock reads three hours later but is the same instant.
    DateTime local(2026, 12, 30, 8, 43, 52, 0, DateTimeKind::Local, 180);
    // 08:43:52 less the 180 minutes of offset is 05:43:52 UTC, the moment held by t.
    EXPECT_EQ(local.ToUnixSeconds(), 1798609432);
    EXPECT_EQ(local.ToFileTimeUtc(), t.ToFileTimeUtc());
}

TEST(DateTime, RoundTripStrings) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction always has seven digits, one per tick: 10 milliseconds is written .0100000. The
    // ending tells the kind: an offset for Local, Z for Utc and nothing for Unspecified. An offset
    // of -330 minutes reads -05:30.
    const Case cases[] = {
        {DateTime(2026, 12, 30, 5, 43, 52, 0, DateTimeKind::Local, 180).AddTicks(1234567),
         "2026-12-30T05:43:52.1234567+03:00"},
        {DateTime(2026, 12, 30, 5, 43, 52, 0, DateTimeKind::Utc).AddTicks(1234567), "2026-12-30T05:43:52.1234567Z"},
        {DateTime(1999, 7, 4, 23, 5, 9, 10, DateTimeKind::Local, -330), "1999-07-04T23:05:09.0100000-05:30"},
        {DateTime(1, 1, 1), "0001-01-01T00:00:00.0000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // Equal ticks only prove the same clock reading, so kind and offset are compared
        // separately.
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
        EXPECT_EQ(parsed->OffsetMinutes(), c.value.OffsetMinutes()) << c.text;
    }
}

TEST(DateTime, ParseAcceptsShortFractionsAndNoZone) {
    const int64_t base = DateTime(2026, 12, 30, 5, 43, 52).Ticks();
    struct Case {
        const char* text;
        int64_t fraction;
        DateTimeKind kind;
        int offset;
    };
    // A short fraction is read as if padded with zeros to seven digits, so .5 is 5000000 ticks and
    // .123 is 1230000. A zone does not shift the ticks, and a written offset makes the value Local
    // even when it is zero; only Z gives Utc.
    const Case cases[] = {
        {"2026-12-30T05:43:52", 0, DateTimeKind::Unspecified, 0},
        {"2026-12-30T05:43:52.5", 5000000, DateTimeKind::Unspecified, 0},
        {"2026-12-30T05:43:52.123Z", 1230000, DateTimeKind::Utc, 0},
        {"2026-12-30T05:43:52-00:00", 0, DateTimeKind::Local, 0},
        {"2026-12-30T05:43:52+14:00", 0, DateTimeKind::Local, 840},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), base + c.fraction) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
        EXPECT_EQ(parsed->OffsetMinutes(), c.offset) << c.text;
    }
}

TEST(DateTime, ParseRejectsMalformedText) {
    // The whole text must match, so trailing characters fail, as does a lower-case z. Offsets need
    // two digits, a colon and two digits, and while +14:00 is accepted, +15:00 is not.
    // Out-of-range parts are refused here, unlike in the constructor, which clamps them.
    const char* cases[] = {
        "",
        "2026-12-30",
        "2026-12-30 05:43:52",  // space instead of T
        "26-12-30T05:43:52",    // short year
        "0000-01-01T00:00:00",  // no year zero
        "2026-13-01T00:00:00",
        "2026-02-29T00:00:00",  // 2026 is not a leap year
        "2026-12-30T24:00:00",
        "2026-12-30T05:60:00",
        "2026-12-30T05:43:60",
        "2026-12-30T05:43:52.",          // dot without digits
        "2026-12-30T05:43:52.12345678",  // eight fraction digits
        "2026-12-30T05:43:52+3:00",
        "2026-12-30T05:43:52+0300",
        "2026-12-30T05:43:52+15:00",
        "2026-12-30T05:43:52+03:60",
        "2026-12-30T05:43:52Zjunk",
        "2026-12-30T05:43:52z",
        "2026-1a-30T05:43:52",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
}

TEST(DateTime, ArithmeticAndSpans) {
    DateTime start(2026, 12, 31, 18, 0, 0, 0, DateTimeKind::Utc);
    // A day and a half from 18:00 on 31 December is 06:00 on 2 January, and 90.25 seconds more
    // makes 06:01:30.25.
    DateTime later = start.AddDays(1.5).AddSeconds(90.25);
    EXPECT_EQ(later.ToRoundTripString(), "2027-01-02T06:01:30.2500000Z");
    EXPECT_EQ(later.Date().ToRoundTripString(), "2027-01-02T00:00:00.0000000Z");

    TimeSpan span = later - start;
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 12);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 30);
    // 1.5 days is 129600 seconds, plus 90.25. The Total values cover the whole span, while Days,
    // Hours, Minutes and Seconds each give only their own part of it.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129690.25);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 129690.25 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 129690.25 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 129690.25 / 86400);
    TimeSpan back = start - later;
    // Negative spans are cut towards zero, so minus 1.5 days reads as -1 day and -12 hours, not -2
    // days and +12 hours.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -12);

    // Differences and order are between instants, whatever clock they were read on.
    DateTime sameMomentInTokyo = start.ToLocalTime(9 * 60);
    // 18:00 UTC plus nine hours is 03:00 the next day.
    EXPECT_EQ(sameMomentInTokyo.Hour(), 3);
    EXPECT_EQ(sameMomentInTokyo, start);
    EXPECT_EQ((sameMomentInTokyo - start).Ticks(), 0);
    EXPECT_LT(start, start.AddTicks(1));
    EXPECT_EQ(sameMomentInTokyo.ToUniversalTime().Ticks(), start.Ticks());
}

TEST(DateTime, ShiftsPastTheCalendarClampWithAWarning) {
    LogCapture capture;
    DateTime last(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(last.AddSeconds(10).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).Ticks(), 0);
    // This many seconds is far beyond what a 64-bit tick count can hold, so the limit has to apply
    // before any conversion to an integer.
    EXPECT_EQ(last.AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
    // One warning for each of the three shifts above; the starting dates are valid and add none.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace engine
