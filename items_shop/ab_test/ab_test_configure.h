#pragma once

#include <cstdint>

namespace game::items_shop {

// Remote A/B switches and numbers: integers of the settings store under fixed keys, read at
// the moment they are needed and never cached, so a value the services layer stores during
// play counts from the next read. Three readings: a number as stored; "is 1", true only for a
// stored 1; "is 0", true only for a stored 0 (2 and -1 read false either way). A setter writes
// its integer at once and leaves saving the store to its next save.
class ABTestConfigure {
public:
    // The hero set: "cf_character" (1) is 0. True: the first hero set and showcase list.
    static bool CfCharacter();
    static void SetCfCharacter(int32_t value);
    // The older automatic enemy spawn instead of the invasion: "use_old_enemy_spawn" (0) is 1.
    static bool UseOldEnemySpawn();
    static void SetUseOldEnemySpawn(int32_t value);
    // Crimes change no standing: "disable_wanted" (0) is 1.
    static bool DisableWanted();
    static void SetDisableWanted(int32_t value);
    // The transformer mode: "is_transformer_game_mode" (1) is 0. Nothing writes the key.
    static bool IsTransformerGameMode();
    static void SetIsTransformerGameMode(int32_t value);
    // The free weapon set: "free_weapons" (0) is 1.
    static bool IsFreeWeapons();
    static void SetIsFreeWeapons(int32_t value);
    // "disable_extra_mission" (0) is 1: the main menu hides its mission button, but its next
    // layout step decides that button again, so the flag has no lasting effect.
    static bool DisableExtraMissionMode();
    static void SetDisableExtraMissionMode(int32_t value);
    // "enable_mission_mode_ios" (0) is 1; nothing reads it on this platform.
    static bool EnableMissionModeIOS();
    static void SetEnableMissionModeIOS(int32_t value);
    // "delay_update_spawn_ios" (10), as stored; nothing reads it on this platform.
    static int32_t DelayUpdateSpawnIOS();
    static void SetDelayUpdateSpawnIOS(int32_t value);
    // A fresh set of sub-missions at the first start: "reset_sub_mission" (1) is 1.
    static bool ResetSubMission();
    static void SetResetSubMission(int32_t value);
    // Seconds before skills ask for an advert: "ads_skills_delay" (15).
    static int32_t AdsSkillsDelay();
    static void SetAdsSkillsDelay(int32_t value);
    // Seconds before transforming asks for an advert: "ads_transform_delay" (15).
    static int32_t AdsTransformDelay();
    static void SetAdsTransformDelay(int32_t value);
    // Free transformations at start: "start_free_transforms" (1).
    static int32_t StartFreeTransforms();
    static void SetStartFreeTransforms(int32_t value);
    // The main menu's play buttons: "cf_hide_mode_game_play" (3); 0 shows both, 1 only the
    // mission button, anything else the free-play button in the mission button's place. No setter.
    static int32_t HideModeGamePlay();
    // 1 swaps the places of the free-play and mission buttons: "cf_swap_position_mode_game_play"
    // (0). No setter.
    static int32_t SwapPositionNodeGamePlay();
    // Health of a called-in ally: "max_health_camera_man_suport" (500).
    static int32_t MaxHealthCameraManSuport();
    static void SetMaxHealthCameraManSuport(int32_t value);
    // The store-review build: "is_review" (1) is 0. True: hero 2 everywhere, and free play
    // starts from the menu without the hero shop.
    static bool IsPreview();
    static void SetIsPreview(int32_t value);
    // The cargo-plane intro's look: "cf_enable_plane" (0) is 0, so it is true until a 1 is stored.
    static bool EnablePlane();
    static void SetEnablePlane(int32_t value);
    // The guide line to the quest target: "is_enable_line_to_quest" (1) is 1.
    static bool IsEnableLineToQuest();
    static void SetIsEnableLineToQuest(int32_t value);
    // Full-width banners: "cf_banner_full" (1) is 1. False: the hero shop hides the banner.
    static bool IsEnableShowBannerFullWidth();
    static void SetIsEnableShowBannerFullWidth(int32_t value);
    // Free skill uses at start: "start_free_skills" (2).
    static int32_t StartFreeSkills();
    static void SetStartFreeSkills(int32_t value);
    // The rectangle banner's side: "cf_ads_rect" (1) is 1 (true: +1, false: -1).
    static bool CfAdsRect();
    static void SetCfAdsRect(int32_t value);
};

}  // namespace game::items_shop
