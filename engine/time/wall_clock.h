#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

// The World's calendar clock. It never reads the operating system: it starts at a fixed date
// and moves only when the World advances it by each frame's real time or a test sets it.
class WallClock {
public:
    // Starts at 2026-01-01 12:00:00 UTC with a local offset of 0.
    WallClock();

    // The current instant as a Utc value.
    DateTime UtcNow() const;
    // The current local time: UtcNow shifted by the local offset, kind Local.
    DateTime Now() const;
    // UtcNow's ticks.
    int64_t UtcTicks() const { return utcTicks_; }

    // Jumps to an instant; a Local value is converted by its own offset, Unspecified is read as UTC.
    void SetUtcNow(DateTime now);
    // Sets the local zone in minutes east of UTC (clamped to +-14 hours).
    void SetLocalOffsetMinutes(int offsetMinutes);
    int LocalOffsetMinutes() const { return offsetMinutes_; }

    // Moves forward by real seconds; negative or non-finite steps are refused with a warning.
    void Advance(double seconds);

private:
    int64_t utcTicks_;
    // Sub-tick part of the advances so far, so many small frames add up without drift.
    double pendingTicks_ = 0.0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
