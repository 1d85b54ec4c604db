#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace game::core {

// Cooldowns and day changes on the wall clock, and the date of the first game. Times are file
// times (100 ns ticks since 1601, UTC); cooldowns are whole seconds.
class TimeManager {
public:
    static constexpr const char* FirstGameKey = "RetentionDateOfTheFirstGame";

    // Whether now is before cdStartTime + cooldown.
    static bool OnCoolDown(int64_t cdStartTime, int64_t cooldown);
    // Whole seconds left, truncated toward zero; negative once the cooldown is over.
    static int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown);
    // Whether today's local date is later than the local date of the file time.
    static bool AnotherDay(int64_t cdStartTime);

    // The stored first-game date (stored now when there is none).
    static engine::DateTime GetDateOfTheFirstGame();
    static void SaveDateOfTheFirstGame(const engine::DateTime& date);
    static engine::DateTime LoadDateOfTheFirstGame();
    // Whole hours from the first game to now.
    static int GetHoursFromFirstGame();

    // The current time as a file time.
    static int64_t NowFileTime();
};

}  // namespace game::core
