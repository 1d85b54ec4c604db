/*
 * Feeds remote values to FIRParserOtherConfig::parserInGameConfig and checks what lands in
 * Settings. The table test seeds the stored key with a known number, offers one remote value
 * through the service's defaults, parses, and then compares the store and the warning log. A
 * second key with a good value goes along in each run to show that parsing carries on past a bad
 * one. The last test covers a stored key that must not be read under its own name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/platform/remote_config_service.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_parser_other_config.h"

namespace game::services {
namespace {

using engine::Settings;

// One remote value and what the store holds afterwards; the store starts with 77 (7.5 for the
// floats), so "left alone" reads as that.
struct Case {
    const char* name;
    const char* remoteKey;
    engine::Json remote;
    const char* storedKey;
    // A double holds both kinds of expectation; the test casts it to int or float to match the
    // stored key.
    double stored;
    // Whether a warning naming the remote key is expected. Empty text keeps the old value
    // silently, while unusable text, an object or an overflowing number keeps it with a warning.
    bool logged;
};

// Remote and stored keys are the same except for cf_log_level, which writes cf_time_show_ads.
// Switch keys store 1 only for 1, so "4" becomes 0, whereas integer keys keep their number,
// negatives included. 1e12 is numeric but does not fit a 32-bit integer, so it is refused like
// text.
const Case kCases[] = {
    {"an integer key stores the integer", "disable_wanted", "3", "disable_wanted", 3, false},
    {"a negative integer", "cf_ads_rect", "-1", "cf_ads_rect", -1, false},
    {"a JSON number as it comes", "cf_character", 2, "cf_character", 2, false},
    {"the log level sets the free-gift timer", "cf_log_level", "240", "cf_time_show_ads", 240, false},
    {"a switch at 1", "is_enable_line_to_quest", "1", "is_enable_line_to_quest", 1, false},
    {"a switch at anything else", "cf_banner_full", "4", "cf_banner_full", 0, false},
    {"a float key", "time_delay_start_loot_box", "2.25", "time_delay_start_loot_box", 2.25, false},
    {"an empty integer stays", "free_weapons", "", "free_weapons", 77, false},
    {"an empty float stays", "time_delay_per_loot_box", "", "time_delay_per_loot_box", 7.5, false},
    {"text for an integer stays", "use_old_enemy_spawn", "yes", "use_old_enemy_spawn", 77, true},
    {"an object for an integer stays", "delay_update_spawn_ios", engine::Json{{"a", 1}}, "delay_update_spawn_ios", 77,
     true},
    {"too large for a stored integer stays", "cf_hide_mode_game_play", "1e12", "cf_hide_mode_game_play", 77, true},
    {"text for a switch stays", "cf_enable_plane", "on", "cf_enable_plane", 77, true},
    {"text for a float stays", "time_delay_per_loot_box", "soon", "time_delay_per_loot_box", 7.5, true},
    {"text for the log level stays", "cf_log_level", "loud", "cf_time_show_ads", 77, true},
};

TEST(FIRParserOtherConfig, StoresEachGoodRemoteValueAndLogsAndSkipsTheRest) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::LogCapture log;
        // The type is told from the key's name: both float keys contain "loot_box". A new float
        // row without that text would be seeded and compared as an integer.
        const bool isFloat = std::string(c.storedKey).find("loot_box") != std::string::npos;
        if (isFloat) {
            Settings::SetFloat(c.storedKey, 7.5f);
        } else {
            Settings::SetInt(c.storedKey, 77);
        }
        auto& remote = world.Module<engine::RemoteConfigService>();
        remote.SetDefaults(engine::Json{{c.remoteKey, c.remote}, {"disable_extra_mission", "1"}});
        FIRParserOtherConfig::parserInGameConfig(remote);
        if (isFloat) {
            EXPECT_FLOAT_EQ(Settings::GetFloat(c.storedKey, 0), static_cast<float>(c.stored));
        } else {
            EXPECT_EQ(Settings::GetInt(c.storedKey, 0), static_cast<int>(c.stored));
        }
        // Comparing with the flag checks both directions, so a good or empty value that caused a
        // warning would fail too.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, c.remoteKey), c.logged);
        // A bad value does not stop the keys after it.
        EXPECT_EQ(Settings::GetInt("disable_extra_mission", 0), 1);
    }
}

TEST(FIRParserOtherConfig, TheTimerIsNotReadFromAKeyOfItsOwnName) {
    engine::World world;
    auto& remote = world.Module<engine::RemoteConfigService>();
    remote.SetDefaults(engine::Json{{"cf_time_show_ads", "30"}});
    FIRParserOtherConfig::parserInGameConfig(remote);
    // Checking for the key itself, not a value, shows that nothing was written at all. The timer
    // arrives through cf_log_level, as the table above shows.
    EXPECT_FALSE(Settings::HasKey("cf_time_show_ads"));
}

}  // namespace
}  // namespace game::services
