#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace game::minigame {

// The mini-game's day stamps: today's date at midnight as text ("MM/dd/yyyy HH:mm:ss"), read
// back with the matching parse and compared as dates.
class MiniGameDay {
public:
    static std::string TodayText();
    static std::string Text(const engine::DateTime& day);
    // The day a text names; nullopt when it is not in the stamp's form.
    static std::optional<engine::DateTime> Parse(const std::string& text);
    // Whether the text names a day before today; a text that does not parse counts as today.
    static bool IsBeforeToday(const std::string& text);
};

}  // namespace game::minigame
