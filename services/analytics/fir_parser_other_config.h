#pragma once

#include "services/remote_config/remote_values.h"

namespace game::services {

// Copies the game's own remote values into stored settings, where the game reads them.
class FIRParserOtherConfig {
public:
    // For each game key with a non-empty remote value, in the table's order: "cf_log_level"
    // stores its integer as "cf_time_show_ads" (and is the services' log level);
    // "free_mode_disable_second_chance" stores as "rez_mode_disable_second_chance"; the integer
    // keys store the remote integer, the switches ("cf_auto_aim", "cf_banner_full",
    // "cf_enable_plane", "is_review", "is_enable_line_to_quest") 1 when it is 1 and 0 otherwise,
    // the two loot-box delays a float. An empty or absent value leaves the stored one alone; so
    // does a value that is no number or does not fit a stored integer (logged).
    static void parserInGameConfig(const RemoteValues& values);
    // Throws RemoteValueError for the first non-empty value that parserInGameConfig would
    // refuse; the parse checks the whole table before it writes any of it.
    static void checkInGameConfig(const RemoteValues& values);
};

}  // namespace game::services
