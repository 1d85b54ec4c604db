/*
 * Keeps a mission's completion count in the settings store, with the mission id itself as the key.
 * The count is read when the config is enabled, and a win adds one and writes it back at once.
 * Because ids and the game's own keys share that store, IsGameKey tells which ids are taken, and
 * the mission manager asks it before it offers a mission.
 */
#include "missions/bosses/mission_config_base.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/persistence/base_profile.h"
#include "engine/settings/settings.h"

namespace game::missions {
namespace {

// Keys the game writes straight into the store; a mission id equal to one would overwrite it.
constexpr std::string_view kGameKeys[] = {"ads_skills_delay",
                                          "ads_transform_delay",
                                          "cf_auto_aim",
                                          "cf_banner_full",
                                          "cf_character",
                                          "cf_count_open_checkcon",
                                          "cf_giftDeltatime",
                                          "cf_giftTotalOfday",
                                          "cf_lv_checkcon",
                                          "cf_mask_ads_status",
                                          "cf_time_show_ads",
                                          "count_full_4_point",
                                          "count_gift_4_point",
                                          "disable_wanted",
                                          "disable_web_shooter",
                                          "free_weapons",
                                          "game_log",
                                          "game_res_lv_cm",
                                          "is_review",
                                          "is_show_rate",
                                          "is_transformer_game_mode",
                                          "key_mem_rm_ads",
                                          "mem_ads_count_showFull",
                                          "mem_ads_count_showGift",
                                          "mem_gl_count_play",
                                          "rez_mode_disable_second_chance",
                                          "standin_system_memory_mb",
                                          "start_free_skills",
                                          "start_free_transforms",
                                          "current_extra_level",
                                          "levelZorvik",
                                          "use_old_enemy_spawn",
                                          "max_health_camera_man_suport",
                                          "MaxCountPedestrians",
                                          "MaxCountVehicles",
                                          "QwestStatus",
                                          "QwestArrow",
                                          "PlayerRelationsFactions",
                                          "PlayerRelationsValues",
                                          "used_free_support",
                                          "last_used_slot_index_weapon",
                                          "analy_pr_countShowAdsFull",
                                          "analy_pr_countShowAdsGift",
                                          "cf_ads_rect",
                                          "cf_enable_plane",
                                          "cf_hide_mode_game_play",
                                          "cf_swap_position_mode_game_play",
                                          "check_first_quest",
                                          "delay_update_spawn_ios",
                                          "disable_extra_mission",
                                          "enable_mission_mode_ios",
                                          "game_res_lv_normal",
                                          "is_enable_line_to_quest",
                                          "lv_show_request_idfa",
                                          "mem_day_4new",
                                          "mem_lv_showrate",
                                          "mem_month_4new",
                                          "mem_tot_tim_gpla",
                                          "mem_year_4new",
                                          "reset_sub_mission",
                                          "time_delay_per_loot_box",
                                          "time_delay_start_loot_box",
                                          "time_splash_scr"};

}  // namespace

// Replaces the count in memory with the stored one, so the id must be set before this runs, or the
// count is read from under another key.
void MissionConfigBase::Load() {
    completeCount = engine::Settings::GetInt(missionId, 0);
}

// The count goes into the store first and the store is saved second; the other way round this save
// would miss the new count.
void MissionConfigBase::Save() const {
    engine::Settings::SetInt(missionId, completeCount);
    engine::Settings::Save();
}

// The mission manager calls this at the start of its completion routine, before the rewards and
// their delays. Saving here means that a game closed during those delays still keeps the win: a
// stored 2 is already 3 by then.
void MissionConfigBase::IncreaseComleteCount() {
    ++completeCount;
    Save();
}

// The prefix and suffix tests cover whole families of keys, whose members need not be listed;
// kGameKeys covers the single ones. "achievement_boss" is refused by its prefix, "is_review" by
// the list. A mission whose id gives true here is left out by the manager, so a key newly stored
// by the game has to be covered here too, or a mission could take it as its id.
bool MissionConfigBase::IsGameKey(const std::string& key) {
    // Profile values all live under one prefix.
    if (key.starts_with(core::BaseProfile::SerializationPrefix)) return true;
    // The wallet's counters are stored under the counter's name + "PlayerInfo".
    if (key.ends_with(player::PlayerInfoManager::SavedInfoSubstring)) return true;
    // Achievement progress is stored under "achievement_" + the achievement's name.
    if (key.starts_with("achievement_")) return true;
    // The front end's records all begin "[transformer]".
    if (key.starts_with("[transformer]")) return true;
    // Whole strings are compared, with case: "game_log" in the list does not match "game_log_2".
    // The list is not sorted, so a binary search would miss entries.
    return std::find(std::begin(kGameKeys), std::end(kGameKeys), key) != std::end(kGameKeys);
}

}  // namespace game::missions
