/*
 * Wraps integer entries of the settings store in typed getters and setters. Every access goes
 * through Read or Write, so the class holds no state of its own. The default sits in each getter,
 * next to any comparison, and the two together decide what a switch says before anything is
 * stored. Setters take the raw integer, not the getter's answer, which matters for the switches
 * that compare with 0.
 */
#include "items_shop/ab_test/ab_test_configure.h"

#include "engine/settings/settings.h"

namespace game::items_shop {

namespace {

// def is the answer while the key has no stored value; it is not written back.
int32_t Read(const char* key, int32_t def) {
    return engine::Settings::GetInt(key, def);
}

// A setter stores the integer and leaves the store to its own next save.
void Write(const char* key, int32_t value) {
    engine::Settings::SetInt(key, value);
}

}  // namespace

// Inverted: with the default 1 this is false until a 0 is stored, so SetCfCharacter(1) turns it
// off.
bool ABTestConfigure::CfCharacter() {
    return Read("cf_character", 1) == 0;
}

void ABTestConfigure::SetCfCharacter(int32_t value) {
    Write("cf_character", value);
}

// The default 0 fails the comparison, so the switch is off until a 1 is stored.
bool ABTestConfigure::UseOldEnemySpawn() {
    return Read("use_old_enemy_spawn", 0) == 1;
}

void ABTestConfigure::SetUseOldEnemySpawn(int32_t value) {
    Write("use_old_enemy_spawn", value);
}

bool ABTestConfigure::DisableWanted() {
    return Read("disable_wanted", 0) == 1;
}

void ABTestConfigure::SetDisableWanted(int32_t value) {
    Write("disable_wanted", value);
}

bool ABTestConfigure::IsTransformerGameMode() {
    return Read("is_transformer_game_mode", 1) == 0;
}

void ABTestConfigure::SetIsTransformerGameMode(int32_t value) {
    Write("is_transformer_game_mode", value);
}

bool ABTestConfigure::IsFreeWeapons() {
    return Read("free_weapons", 0) == 1;
}

void ABTestConfigure::SetIsFreeWeapons(int32_t value) {
    Write("free_weapons", value);
}

bool ABTestConfigure::DisableExtraMissionMode() {
    return Read("disable_extra_mission", 0) == 1;
}

void ABTestConfigure::SetDisableExtraMissionMode(int32_t value) {
    Write("disable_extra_mission", value);
}

bool ABTestConfigure::EnableMissionModeIOS() {
    return Read("enable_mission_mode_ios", 0) == 1;
}

void ABTestConfigure::SetEnableMissionModeIOS(int32_t value) {
    Write("enable_mission_mode_ios", value);
}

// Passed on without a range check, so a stored 0 or negative number reaches the caller.
int32_t ABTestConfigure::DelayUpdateSpawnIOS() {
    return Read("delay_update_spawn_ios", 10);
}

void ABTestConfigure::SetDelayUpdateSpawnIOS(int32_t value) {
    Write("delay_update_spawn_ios", value);
}

// On by default; a stored value other than 1 turns it off.
bool ABTestConfigure::ResetSubMission() {
    return Read("reset_sub_mission", 1) == 1;
}

void ABTestConfigure::SetResetSubMission(int32_t value) {
    Write("reset_sub_mission", value);
}

int32_t ABTestConfigure::AdsSkillsDelay() {
    return Read("ads_skills_delay", 15);
}

void ABTestConfigure::SetAdsSkillsDelay(int32_t value) {
    Write("ads_skills_delay", value);
}

int32_t ABTestConfigure::AdsTransformDelay() {
    return Read("ads_transform_delay", 15);
}

void ABTestConfigure::SetAdsTransformDelay(int32_t value) {
    Write("ads_transform_delay", value);
}

int32_t ABTestConfigure::StartFreeTransforms() {
    return Read("start_free_transforms", 1);
}

void ABTestConfigure::SetStartFreeTransforms(int32_t value) {
    Write("start_free_transforms", value);
}

int32_t ABTestConfigure::HideModeGamePlay() {
    return Read("cf_hide_mode_game_play", 3);
}

int32_t ABTestConfigure::SwapPositionNodeGamePlay() {
    return Read("cf_swap_position_mode_game_play", 0);
}

int32_t ABTestConfigure::MaxHealthCameraManSuport() {
    return Read("max_health_camera_man_suport", 500);
}

void ABTestConfigure::SetMaxHealthCameraManSuport(int32_t value) {
    Write("max_health_camera_man_suport", value);
}

// The key says review while the method says preview, and the sense is inverted too:
// SetIsPreview(0) makes this true.
bool ABTestConfigure::IsPreview() {
    return Read("is_review", 1) == 0;
}

void ABTestConfigure::SetIsPreview(int32_t value) {
    Write("is_review", value);
}

// Compares with 0 and also defaults to 0, so unlike the other inverted switches it starts true.
// SetEnablePlane(1) turns it off.
bool ABTestConfigure::EnablePlane() {
    return Read("cf_enable_plane", 0) == 0;
}

void ABTestConfigure::SetEnablePlane(int32_t value) {
    Write("cf_enable_plane", value);
}

bool ABTestConfigure::IsEnableLineToQuest() {
    return Read("is_enable_line_to_quest", 1) == 1;
}

void ABTestConfigure::SetIsEnableLineToQuest(int32_t value) {
    Write("is_enable_line_to_quest", value);
}

bool ABTestConfigure::IsEnableShowBannerFullWidth() {
    return Read("cf_banner_full", 1) == 1;
}

void ABTestConfigure::SetIsEnableShowBannerFullWidth(int32_t value) {
    Write("cf_banner_full", value);
}

int32_t ABTestConfigure::StartFreeSkills() {
    return Read("start_free_skills", 2);
}

void ABTestConfigure::SetStartFreeSkills(int32_t value) {
    Write("start_free_skills", value);
}

// No stored value or a 1 gives true; a stored 0 gives false.
bool ABTestConfigure::CfAdsRect() {
    return Read("cf_ads_rect", 1) == 1;
}

void ABTestConfigure::SetCfAdsRect(int32_t value) {
    Write("cf_ads_rect", value);
}

}  // namespace game::items_shop
