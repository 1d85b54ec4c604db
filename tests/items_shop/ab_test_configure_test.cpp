/*
 * Pins down how the A/B settings are read from the store and how remote config values get into it.
 * The static accessors turn a stored number into a switch or return it as it is, the setters write
 * it, and the parser copies remote strings into the same keys. A table of switches drives the
 * shared checks, and a fresh world gives each test an empty store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/platform/remote_config_service.h"
#include "engine/settings/settings.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "services/analytics/fir_parser_other_config.h"

namespace game::items_shop {
namespace {

using AB = ABTestConfigure;

// Pairs a settings key with the static functions that read and write it, so that one loop can test
// the switches alike.
struct Switch {
    const char* key;
    bool (*read)();
    void (*set)(int32_t);
    bool onEmptyStore;
};

// Every switch, in the table's order, with what an empty store reads.
const Switch kSwitches[] = {
    {"cf_character", AB::CfCharacter, AB::SetCfCharacter, false},
    {"use_old_enemy_spawn", AB::UseOldEnemySpawn, AB::SetUseOldEnemySpawn, false},
    {"disable_wanted", AB::DisableWanted, AB::SetDisableWanted, false},
    {"is_transformer_game_mode", AB::IsTransformerGameMode, AB::SetIsTransformerGameMode, false},
    {"free_weapons", AB::IsFreeWeapons, AB::SetIsFreeWeapons, false},
    {"disable_extra_mission", AB::DisableExtraMissionMode, AB::SetDisableExtraMissionMode, false},
    {"enable_mission_mode_ios", AB::EnableMissionModeIOS, AB::SetEnableMissionModeIOS, false},
    {"reset_sub_mission", AB::ResetSubMission, AB::SetResetSubMission, true},
    {"is_review", AB::IsPreview, AB::SetIsPreview, false},
    {"cf_enable_plane", AB::EnablePlane, AB::SetEnablePlane, true},
    {"is_enable_line_to_quest", AB::IsEnableLineToQuest, AB::SetIsEnableLineToQuest, true},
    {"cf_banner_full", AB::IsEnableShowBannerFullWidth, AB::SetIsEnableShowBannerFullWidth, true},
    {"cf_ads_rect", AB::CfAdsRect, AB::SetCfAdsRect, true},
};

// The "is 0" switches: true only for a stored 0.
bool ReadsZero(const std::string& key) {
    // For these keys a stored 1 means off. Their defaults still differ: with nothing stored
    // cf_enable_plane reads true, while the other three read false.
    return key == "cf_character" || key == "is_transformer_game_mode" || key == "is_review" || key == "cf_enable_plane";
}

TEST(ABTestConfigure, AnEmptyStoreReadsTheDefaults) {
    engine::World world;
    for (const Switch& s : kSwitches) EXPECT_EQ(s.read(), s.onEmptyStore) << s.key;
    // The two arrays are matched by position, so a new number needs its default at the same index
    // in the other; a failure prints that index.
    const int32_t numbers[] = {AB::DelayUpdateSpawnIOS(),      AB::AdsSkillsDelay(),   AB::AdsTransformDelay(),
                               AB::StartFreeTransforms(),      AB::HideModeGamePlay(), AB::SwapPositionNodeGamePlay(),
                               AB::MaxHealthCameraManSuport(), AB::StartFreeSkills()};
    const int32_t expected[] = {10, 15, 15, 1, 3, 0, 500, 2};
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i], expected[i]) << i;
}

TEST(ABTestConfigure, OnlyTheExactValueTurnsASwitchOnAndEachReadGoesToTheStore) {
    engine::World world;
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.key);
        const int32_t on = ReadsZero(s.key) ? 0 : 1;
        // 2 and -1 stand for values that are neither 0 nor 1 and must read as off for both sorts
        // of switch. The fallback of 99 below is outside this set, so a key that was not written
        // cannot pass as stored.
        for (const int32_t stored : {0, 1, 2, -1}) {
            // The setter writes the key at once; the next read sees it.
            s.set(stored);
            EXPECT_EQ(engine::Settings::GetInt(s.key, 99), stored);
            EXPECT_EQ(s.read(), stored == on) << stored;
        }
    }
    engine::Settings::SetInt("cf_hide_mode_game_play", 2);
    EXPECT_EQ(AB::HideModeGamePlay(), 2);
}

TEST(ABTestConfigure, RemoteSwitchesStoreOneOrZeroAndRemoteNumbersAsTheyCome) {
    struct Case {
        const char* key;
        const char* remote;
        int32_t stored;
    };
    // For cf_enable_plane, is_review and cf_banner_full the parser stores 1 for "1" and 0 for
    // other numbers, so "5" and "7" become 0. cf_character and cf_ads_rect are read as switches
    // too, yet their numbers are stored unchanged, as 2 and -1.
    const Case cases[] = {
        {"cf_enable_plane", "1", 1}, {"cf_enable_plane", "5", 0}, {"is_review", "1", 1},
        {"is_review", "0", 0},       {"cf_character", "2", 2},    {"cf_hide_mode_game_play", "1", 1},
        {"cf_ads_rect", "-1", -1},   {"cf_banner_full", "7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.remote);
        // A new world for each row keeps a value stored by an earlier row with the same key from
        // satisfying this one.
        engine::World world;
        auto& remote = world.Module<engine::RemoteConfigService>();
        remote.SetDefaults(engine::Json{{c.key, c.remote}});
        services::FIRParserOtherConfig::parserInGameConfig(remote);
        EXPECT_EQ(engine::Settings::GetInt(c.key, 99), c.stored);
    }
    // A remote 5 for the plane stores 0, which turns the plane's switch on.
    engine::World world;
    auto& remote = world.Module<engine::RemoteConfigService>();
    remote.SetDefaults(engine::Json{{"cf_enable_plane", "5"}});
    // A stored 1 turns the plane off, so the true read at the end can only come from the 0 the
    // parser writes.
    AB::SetEnablePlane(1);
    services::FIRParserOtherConfig::parserInGameConfig(remote);
    EXPECT_TRUE(AB::EnablePlane());
}

TEST(ABTestConfigure, AnEmptyRemoteValueLeavesTheStoredOneAlone) {
    engine::World world;
    // A stored 0 reads as true but a missing key as false, so the final check would fail if the
    // empty value erased the key.
    AB::SetIsPreview(0);
    auto& remote = world.Module<engine::RemoteConfigService>();
    remote.SetDefaults(engine::Json{{"is_review", ""}});
    services::FIRParserOtherConfig::parserInGameConfig(remote);
    EXPECT_TRUE(AB::IsPreview());
}

}  // namespace
}  // namespace game::items_shop
