#pragma once

#include "engine/settings/settings.h"

namespace game::items_shop {

// Remote A/B flags: stored integers the services layer copies from remote configuration.
// (So far the flags the core reads.)
class ABTestConfigure {
public:
    // The transformer mode: "is_transformer_game_mode" (default 1) is 0.
    static bool IsTransformerGameMode() { return engine::Settings::GetInt("is_transformer_game_mode", 1) == 0; }
    // The free weapons: "free_weapons" (default 0) is 1.
    static bool IsFreeWeapons() { return engine::Settings::GetInt("free_weapons", 0) == 1; }
    // The store-review build: "is_review" (default 1) is 0.
    static bool IsPreview() { return engine::Settings::GetInt("is_review", 1) == 0; }
    // The other hero set: "cf_character" (default 1) is 0.
    static bool CfCharacter() { return engine::Settings::GetInt("cf_character", 1) == 0; }
    // Crimes change no standing: "disable_wanted" (default 0) is 1.
    static bool DisableWanted() { return engine::Settings::GetInt("disable_wanted", 0) == 1; }
    // Full-width banners: "cf_banner_full" (default 1) is 1.
    static bool IsEnableShowBannerFullWidth() { return engine::Settings::GetInt("cf_banner_full", 1) == 1; }
    // Free skill uses at the start of play: "start_free_skills" (default 2).
    static int StartFreeSkills() { return engine::Settings::GetInt("start_free_skills", 2); }
    // Seconds of a skill's free window after a rewarded advert: "ads_skills_delay" (default 15).
    static int AdsSkillsDelay() { return engine::Settings::GetInt("ads_skills_delay", 15); }
    // The older wave mode instead of the invasion: "use_old_enemy_spawn" (default 0) is 1.
    static bool UseOldEnemySpawn() { return engine::Settings::GetInt("use_old_enemy_spawn", 0) == 1; }
    // Health of a called-in ally: "max_health_camera_man_suport" (default 500), as stored.
    static int MaxHealthCameraManSuport() { return engine::Settings::GetInt("max_health_camera_man_suport", 500); }
};

}  // namespace game::items_shop
