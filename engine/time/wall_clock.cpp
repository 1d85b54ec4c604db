#include "engine/time/wall_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

WallClock::WallClock() : utcTicks_(DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks()) {}

DateTime WallClock::UtcNow() const {
    return DateTime::FromTicks(utcTicks_, DateTimeKind::Utc);
}

DateTime WallClock::Now() const {
    return UtcNow().ToLocalTime(offsetMinutes_);
}

void WallClock::SetUtcNow(DateTime now) {
    utcTicks_ = now.ToUniversalTime().Ticks();
    pendingTicks_ = 0.0;
}

void WallClock::SetLocalOffsetMinutes(int offsetMinutes) {
    int limit = DateTime::MaxOffsetMinutes;
    if (offsetMinutes < -limit || offsetMinutes > limit) {
        Log::Warningf("WallClock: UTC offset of {} minutes is beyond 14 hours; clamped", offsetMinutes);
    }
    offsetMinutes_ = std::clamp(offsetMinutes, -limit, limit);
}

void WallClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Log::Warningf("WallClock: cannot advance by {} seconds; the clock only moves forward", seconds);
        return;
    }
    double total = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + pendingTicks_;
    // A hair of tolerance so 60 steps of 1/60 s land on the whole second, not one tick short.
    double whole = std::floor(total + 1e-6);
    pendingTicks_ = total - whole;
    double room = static_cast<double>(DateTime::MaxTicks - utcTicks_);
    if (whole > room) {
        Log::Warning("WallClock: reached 9999-12-31; stopped there");
        utcTicks_ = DateTime::MaxTicks;
        pendingTicks_ = 0.0;
        return;
    }
    // Near the end of the range a double is coarser than a tick, so cap the sum too.
    utcTicks_ = std::min(DateTime::MaxTicks, utcTicks_ + static_cast<int64_t>(whole));
}

}  // namespace engine
