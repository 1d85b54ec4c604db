#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Spans from a count of units, rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks_; }
    // The whole span in one unit, with fractions.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    // One component of the span (days, then 0-23 hours, 0-59 minutes ...); negative spans give
    // negative components.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }

private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time: ticks since 0001-01-01 00:00:00 on the proleptic Gregorian
// calendar, up to 9999-12-31 23:59:59.9999999. A Local value holds the local clock reading and
// its offset from UTC; an Unspecified value is treated as UTC wherever an instant is needed.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int MaxOffsetMinutes = 14 * 60;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

    DateTime() = default;
    // From calendar parts; parts out of range are clamped into range with a warning.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
    // From raw ticks (clamped into range with a warning); the offset only counts for Local.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // Minutes east of UTC for Local values, 0 otherwise.
    int OffsetMinutes() const { return offsetMinutes_; }
    // The instant on the UTC timeline: ticks minus the offset.
    int64_t UtcTicks() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 1 for the first of January.
    int DayOfYear() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // Midnight of the same day, same kind and offset.
    DateTime Date() const;
    // Time since midnight.
    TimeSpan TimeOfDay() const;

    // Shifted copies, rounded to the nearest tick and clamped into range with a warning.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    DateTime AddTicks(int64_t ticks) const;

    // The same instant as a Utc value, or as a Local value at an offset.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime(int offsetMinutes) const;

    // Ticks since 1601-01-01 UTC (negative before it).
    int64_t ToFileTimeUtc() const;
    static DateTime FromFileTimeUtc(int64_t fileTime);
    // Whole seconds since 1970-01-01 UTC, rounded down.
    int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(int64_t seconds);

    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" (Utc), "+hh:mm"/"-hh:mm" (Local) or nothing.
    std::string ToRoundTripString() const;
    // Reads that form back; the fraction (1-7 digits) and the zone are optional, an offset
    // gives a Local value. Anything else is nullopt.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // Comparisons and differences are between instants, so a Local and a Utc value of the
    // same moment are equal.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.UtcTicks() - b.UtcTicks()); }

private:
    // Takes ticks and offset already in range.
    DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes);
    struct Civil {
        int year, month, day, dayOfYear;
    };
    Civil ToCivil() const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    int offsetMinutes_ = 0;
};

}  // namespace engine
