#pragma once

#include "engine/time/date_time.h"

namespace engine {

// The current World's wall clock (days, cooldowns); tests set and advance it.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    static int64_t UtcTicks();
};

}  // namespace engine
