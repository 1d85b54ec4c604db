/*
 * Writes dates as fixed-width text stamps, reads them back and tells whether a stamp's day has
 * passed. Text and Parse share one layout, so a change to either format needs the same change in
 * the other.
 */
#include "minigame/flow/mini_game_day.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/time/clock.h"

namespace game::minigame {

std::string MiniGameDay::Text(const engine::DateTime& day) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", day.Month(), day.Day(), day.Year(), day.Hour(),
                       day.Minute(), day.Second());
}

std::string MiniGameDay::TodayText() {
    return Text(engine::Clock::Now().Date());
}

std::optional<engine::DateTime> MiniGameDay::Parse(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read and is not counted among the 6 results. Comparing it
    // with the length rejects trailing text: "03/05/2024 00:00:00x" reads 19 of 20 characters.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
            6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour > 23 || minute > 59 || second > 59 ||
        hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // Starting from the 1st keeps an impossible day out of the constructor. 02/31/2023 becomes
    // February 1 plus 30 days, March 3, and the changed month gives it away.
    engine::DateTime parsed(year, month, 1, hour, minute, second);
    parsed = parsed.AddDays(day - 1);
    if (parsed.Month() != month) return std::nullopt;  // 31/02 and the like
    return parsed;
}

bool MiniGameDay::IsBeforeToday(const std::string& text) {
    std::optional<engine::DateTime> day = Parse(text);
    if (!day) return false;
    const engine::DateTime today = engine::Clock::Now().Date();
    // Both sides are rebuilt without their time, so a stamp from earlier today does not count as
    // before today.
    return engine::DateTime(day->Year(), day->Month(), day->Day()) <
           engine::DateTime(today.Year(), today.Month(), today.Day());
}

}  // namespace game::minigame
