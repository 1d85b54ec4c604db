/*
 * Keeps a moment as 100 ns ticks since 0001-01-01 and converts it to and from calendar fields,
 * Unix seconds, file times and round-trip text. A Local value's ticks are its own clock reading,
 * and its UTC offset is subtracted whenever UTC is needed. Ticks stay within 0 and MaxTicks:
 * numeric input is clamped with a warning before it reaches the unchecked tick constructor, while
 * malformed text is rejected instead. Calendar fields are not stored but worked out from the ticks
 * on request.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Entry m - 1 is the number of days before month m in a common year, and entry m the days up to
// its end. The thirteenth entry serves December: 365 - 334 = 31.
constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    int days = kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
    return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

// Days from 0001-01-01 to the given valid date.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    // Full years before this one give 365 days each plus their leap days; this year's own leap day
    // is added below, from March on. For 2000-03-01: 1999 * 365 + 499 - 19 + 4 + 59 = 730178, then
    // 730179.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + day - 1;
    if (month > 2 && IsLeapYear(year)) ++days;
    return days;
}

int64_t ClampTicks(int64_t ticks, std::string_view what) {
    if (ticks >= 0 && ticks <= DateTime::MaxTicks) return ticks;
    Log::Warningf("DateTime: {} is outside 0001-01-01 .. 9999-12-31; clamped", what);
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

int ClampOffset(int offsetMinutes) {
    if (std::abs(offsetMinutes) <= DateTime::MaxOffsetMinutes) return offsetMinutes;
    Log::Warningf("DateTime: UTC offset of {} minutes is beyond 14 hours; clamped", offsetMinutes);
    return std::clamp(offsetMinutes, -DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
}

// Rounds a tick count held in a double, saturating instead of overflowing.
int64_t RoundTicks(double ticks, std::string_view what) {
    // Tested first because a NaN fails both limit comparisons below and would reach llround, whose
    // result for it is unspecified.
    if (std::isnan(ticks)) {
        Log::Warningf("DateTime: {} is not a number; taken as zero", what);
        return 0;
    }
    // Just under 2^63 (about 9.22e18), so llround only sees values that fit int64_t.
    constexpr double limit = 9.0e18;
    if (ticks >= limit) return std::numeric_limits<int64_t>::max();
    if (ticks <= -limit) return std::numeric_limits<int64_t>::min();
    return std::llround(ticks);
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division truncates toward zero, so an inexact quotient of operands with opposite signs
    // is moved down by one: -1 / 10 gives -1, not 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads the fixed-width pieces of a round-trip string.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // Needs exactly count digits. After a failure the digits already read stay consumed and out is
    // partial, so the caller must give up the parse.
    bool Digits(int count, int& out) {
        out = 0;
        for (int n = 0; n < count; ++n) {
            if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return false;
            out = out * 10 + (text_[pos_++] - '0');
        }
        return true;
    }
    // Up to maxCount digits (at least one); returns how many were read.
    int DigitRun(int maxCount, int& out) {
        out = 0;
        int count = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            // Too long a run is an error rather than a place to stop, so an eighth fraction digit
            // fails the parse instead of being cut off.
            if (++count > maxCount) return -1;
            out = out * 10 + (text_[pos_++] - '0');
        }
        return count;
    }
    // Moves on only when the character matches, which lets the parser probe for optional parts.
    bool Take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

// Rounds to the nearest tick, halves away from zero. NaN gives a zero span, and huge values
// saturate at the int64_t limits; the other factories behave alike.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundTicks(seconds * static_cast<double>(TicksPerSecond), "span"));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(RoundTicks(minutes * static_cast<double>(TicksPerMinute), "span"));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(RoundTicks(hours * static_cast<double>(TicksPerHour), "span"));
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundTicks(days * static_cast<double>(TicksPerDay), "span"));
}

// Does not check ticks, so callers must pass a value already in range. Dropping the offset for
// kinds other than Local lets UtcTicks subtract it without testing the kind.
DateTime::DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes)
    : ticks_(ticks), kind_(kind), offsetMinutes_(kind == DateTimeKind::Local ? offsetMinutes : 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind,
                   int offsetMinutes)
    : kind_(kind), offsetMinutes_(kind == DateTimeKind::Local ? ClampOffset(offsetMinutes) : 0) {
    int y = std::clamp(year, 1, 9999);
    int mo = std::clamp(month, 1, 12);
    // The day's limit depends on the clamped year and month, so those come first: 2023-02-31
    // becomes 2023-02-28.
    int d = std::clamp(day, 1, DaysInMonth(y, mo));
    int h = std::clamp(hour, 0, 23);
    int mi = std::clamp(minute, 0, 59);
    int s = std::clamp(second, 0, 59);
    int ms = std::clamp(millisecond, 0, 999);
    if (y != year || mo != month || d != day || h != hour || mi != minute || s != second || ms != millisecond) {
        Log::Warningf("DateTime: {}-{}-{} {}:{}:{}.{} is not a valid date and time; clamped", year, month, day, hour,
                      minute, second, millisecond);
    }
    ticks_ = DaysFromCivil(y, mo, d) * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour +
             mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind, int offsetMinutes) {
    // The offset is clamped only for Local, so one that will be ignored causes no warning.
    return DateTime(ClampTicks(ticks, "tick count"), kind,
                    kind == DateTimeKind::Local ? ClampOffset(offsetMinutes) : 0);
}

int64_t DateTime::UtcTicks() const {
    // 02:00 at +120 minutes is 00:00 UTC. Near the ends of the range the result can leave it
    // (0001-01-01 00:00 at +60 goes negative), so conversions back to a DateTime go through
    // FromTicks.
    return ticks_ - static_cast<int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute;
}

DateTime::Civil DateTime::ToCivil() const {
    // Whole 400-, 100-, 4- and 1-year cycles; the last year of a cycle absorbs the leap day.
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    int64_t y400 = n / 146097;
    n %= 146097;
    // The cap at 3 keeps a cycle's last day in its last year. For 2000-12-31, n is 146096 here and
    // 146096 / 36524 gives 4; capped, it leaves 36524, then y4 = 24 and 1460 days. The same cap on
    // y1 leaves 365, so the year is 1600 + 300 + 96 + 3 + 1 = 2000, day 366.
    int64_t y100 = std::min<int64_t>(n / 36524, 3);
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = std::min<int64_t>(n / 365, 3);
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    int leap = IsLeapYear(c.year) ? 1 : 0;
    // The leap day moves each boundary from the end of February on. With n = 59, a leap year stops
    // at February (59 < 60), day 59 - 31 + 1 = 29, while a common year goes on to March 1.
    int month = 1;
    while (month < 12 && n >= kDaysBeforeMonth[month] + (month >= 2 ? leap : 0)) ++month;
    c.month = month;
    c.day = static_cast<int>(n) - kDaysBeforeMonth[month - 1] - (month > 2 ? leap : 0) + 1;
    return c;
}

int DateTime::Year() const {
    // Each date getter repeats the whole conversion; code needing several fields can call ToCivil
    // once, as ToRoundTripString does.
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}
int DateTime::DayOfYear() const {
    return ToCivil().dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    // Kind and offset are kept, so a Local value gives midnight on its own clock, not in UTC.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, offsetMinutes_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // ticks_ is within [0, MaxTicks], so these bounds cannot overflow.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        Log::Warning("DateTime: shifted value is outside 0001-01-01 .. 9999-12-31; clamped");
        // A shift of zero never gets here, so the sign tells which end was passed.
        return DateTime(ticks > 0 ? MaxTicks : 0, kind_, offsetMinutes_);
    }
    return DateTime(ticks_ + ticks, kind_, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Infinity is stopped here too; RoundTicks would saturate it and the date would jump to an end
    // of the range.
    if (!std::isfinite(seconds)) {
        Log::Warning("DateTime: cannot add a non-finite number of seconds; left unchanged");
        return *this;
    }
    return AddTicks(RoundTicks(seconds * static_cast<double>(TimeSpan::TicksPerSecond), "shift"));
}

DateTime DateTime::AddDays(double days) const {
    if (!std::isfinite(days)) {
        Log::Warning("DateTime: cannot add a non-finite number of days; left unchanged");
        return *this;
    }
    return AddTicks(RoundTicks(days * static_cast<double>(TimeSpan::TicksPerDay), "shift"));
}

DateTime DateTime::ToUniversalTime() const {
    return FromTicks(UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(int offsetMinutes) const {
    int offset = ClampOffset(offsetMinutes);
    // Goes through UTC to remove the value's own offset first: 12:00 at +60 becomes 11:00 UTC,
    // then 13:00 at +120. An Unspecified value has offset 0 and so is treated as UTC.
    return FromTicks(UtcTicks() + offset * TimeSpan::TicksPerMinute, DateTimeKind::Local, offset);
}

int64_t DateTime::ToFileTimeUtc() const {
    return UtcTicks() - FileTimeEpochTicks;
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    // With these bounds the addition below cannot overflow and lands within 0 and MaxTicks, as the
    // unchecked constructor requires.
    int64_t lo = -FileTimeEpochTicks;
    int64_t hi = MaxTicks - FileTimeEpochTicks;
    if (fileTime < lo || fileTime > hi) {
        Log::Warningf("DateTime: file time {} is out of range; clamped", fileTime);
        fileTime = std::clamp(fileTime, lo, hi);
    }
    return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc, 0);
}

int64_t DateTime::ToUnixSeconds() const {
    // Floored so that half a second before the epoch is -1; truncation would give 0, the same as
    // the second after it.
    return FloorDiv(UtcTicks() - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The limits are in seconds so that the range is checked before the multiplication, which
    // could overflow for a large input.
    int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < lo || seconds > hi) {
        Log::Warningf("DateTime: Unix time {} is out of range; clamped", seconds);
        seconds = std::clamp(seconds, lo, hi);
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, 0);
}

std::string DateTime::ToRoundTripString() const {
    Civil c = ToCivil();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", c.year, c.month, c.day, Hour(),
                                   Minute(), Second(), ticks_ % TimeSpan::TicksPerSecond);
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The sign is written separately because dividing a negative offset would make both parts
        // negative: -90 becomes -01:30.
        int offset = std::abs(offsetMinutes_);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

// Strict and silent: any deviation returns nullopt without logging. The fraction and the zone
// suffix are optional, and without a suffix the kind is Unspecified.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Cursor in(text);
    int year, month, day, hour, minute, second;
    if (!(in.Digits(4, year) && in.Take('-') && in.Digits(2, month) && in.Take('-') && in.Digits(2, day) &&
          in.Take('T') && in.Digits(2, hour) && in.Take(':') && in.Digits(2, minute) && in.Take(':') &&
          in.Digits(2, second))) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (in.Take('.')) {
        int digits = 0;
        int count = in.DigitRun(7, digits);
        if (count < 1) return std::nullopt;
        fraction = digits;
        // Scales a short fraction to ticks: ".25" reads as 25 with two digits, and five
        // multiplications make it 2500000.
        for (int n = count; n < 7; ++n) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    if (in.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (bool plus = in.Take('+'); plus || in.Take('-')) {
        int offsetHours, offsetMinutes;
        if (!(in.Digits(2, offsetHours) && in.Take(':') && in.Digits(2, offsetMinutes))) {
            return std::nullopt;
        }
        if (offsetMinutes > 59) return std::nullopt;
        offset = offsetHours * 60 + offsetMinutes;
        // An offset past the limit is refused, not clamped, since clamping would change the moment
        // the text names.
        if (offset > MaxOffsetMinutes) return std::nullopt;
        if (!plus) offset = -offset;
        kind = DateTimeKind::Local;
    }
    if (!in.AtEnd()) return std::nullopt;
    // The month is tested before DaysInMonth uses it as a table index, so the order of these
    // conditions matters.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
    // The ticks keep the clock time as written, with the offset stored beside them, so formatting
    // the result gives the same reading back.
    return DateTime(ticks, kind, offset);
}

}  // namespace engine
