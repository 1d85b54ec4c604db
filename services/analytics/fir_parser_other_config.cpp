#include "services/analytics/fir_parser_other_config.h"

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "missions/extra/extra_mission_game_play.h"
#include "services/common/player_prefs_util.h"
#include "services/common/sdk_util.h"

namespace game::services {

namespace {

using items_shop::ABTestConfigure;

enum class Kind { Integer, Switch, Float };

// One remote game key and where it goes. A switch stores 1 when the remote integer is 1, else
// 0, through its flag's setter; `also` hears an integer key's value besides the store.
struct InGameKey {
    const char* remote;
    const char* stored;
    Kind kind;
    void (*set)(int32_t) = nullptr;
    void (*also)(int32_t) = nullptr;
};

void SetLogLevel(int32_t level) {
    SdkUtil::levelLog() = level;
}

// In the order they are applied. The free-gift timer of the in-game interface is set by the
// remote log level's key; the second-chance switch of the free mode is the key the extra
// missions read.
const InGameKey kInGameKeys[] = {
    {"cf_log_level", "cf_time_show_ads", Kind::Integer, nullptr, &SetLogLevel},
    {"cf_character", "cf_character", Kind::Integer},
    {"free_mode_disable_second_chance", missions::ExtraMissionGamePlay::DisableSecondChanceKey, Kind::Integer},
    {"disable_extra_mission", "disable_extra_mission", Kind::Integer},
    {"disable_web_shooter", "disable_web_shooter", Kind::Integer},
    {"use_old_enemy_spawn", "use_old_enemy_spawn", Kind::Integer},
    {"disable_wanted", "disable_wanted", Kind::Integer},
    {"free_weapons", "free_weapons", Kind::Integer},
    {"cf_auto_aim", "cf_auto_aim", Kind::Switch, &PlayerPrefsUtil::SetCfAutoAim},
    {"disable_mission_mode", "disable_mission_mode", Kind::Integer},
    {"enable_mission_mode_ios", "enable_mission_mode_ios", Kind::Integer},
    {"delay_update_spawn_ios", "delay_update_spawn_ios", Kind::Integer},
    {"enable_mission_mode_rw_ios", "enable_mission_mode_rw_ios", Kind::Integer},
    {"delay_update_spawn_rw_ios", "delay_update_spawn_rw_ios", Kind::Integer},
    {"transformation_to_car_ads_step", "transformation_to_car_ads_step", Kind::Integer},
    {"cf_hide_mode_game_play", "cf_hide_mode_game_play", Kind::Integer},
    {"cf_swap_position_mode_game_play", "cf_swap_position_mode_game_play", Kind::Integer},
    {"cf_banner_full", "cf_banner_full", Kind::Switch, &ABTestConfigure::SetIsEnableShowBannerFullWidth},
    {"time_delay_start_loot_box", "time_delay_start_loot_box", Kind::Float},
    {"time_delay_per_loot_box", "time_delay_per_loot_box", Kind::Float},
    {"cf_enable_plane", "cf_enable_plane", Kind::Switch, &ABTestConfigure::SetEnablePlane},
    {"is_review", "is_review", Kind::Switch, &ABTestConfigure::SetIsPreview},
    {"is_enable_line_to_quest", "is_enable_line_to_quest", Kind::Switch, &ABTestConfigure::SetIsEnableLineToQuest},
    {"cf_ads_rect", "cf_ads_rect", Kind::Integer},
};

// Reads the value in its key's kind (throwing when it has not that shape) and, when write is
// set, stores it.
void Apply(const InGameKey& key, const std::string& text, bool write) {
    if (key.kind == Kind::Float) {
        const double number = RemoteValueReader::Number(key.remote, text);
        if (write) engine::Settings::SetFloat(key.stored, static_cast<float>(number));
        return;
    }
    const int32_t number = RemoteValueReader::Int(key.remote, text);
    if (!write) return;
    if (key.kind == Kind::Switch) {
        key.set(number == 1 ? 1 : 0);
        return;
    }
    engine::Settings::SetInt(key.stored, number);
    if (key.also != nullptr) key.also(number);
}

}  // namespace

void FIRParserOtherConfig::parserInGameConfig(const RemoteValues& values) {
    for (const InGameKey& key : kInGameKeys) {
        const std::string text = RemoteValueReader::Text(values, key.remote);
        if (text.empty()) continue;
        try {
            Apply(key, text, true);
        } catch (const RemoteValueError& e) {
            engine::Log::Warning(std::string("roraz: remote ") + e.what() + "; the stored value stays");
        }
    }
}

void FIRParserOtherConfig::checkInGameConfig(const RemoteValues& values) {
    for (const InGameKey& key : kInGameKeys) {
        const std::string text = RemoteValueReader::Text(values, key.remote);
        if (!text.empty()) Apply(key, text, false);
    }
}

}  // namespace game::services
