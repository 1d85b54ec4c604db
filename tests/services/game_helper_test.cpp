/*
 * Checks what GameHelper and the advert facade send to the platform, by reading the calls that the
 * world's RuntimeBridge has recorded. Covered are the permission for the app-open advert, its
 * settings, and the request for the consent form. A fresh world per case keeps the recorded calls
 * of one case out of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/native_value.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/settings/settings.h"
#include "services/device/game_helper.h"
#include "services/device/game_helper_android.h"

namespace game::services {
namespace {

// The last permission the platform app-open advert was given.
bool LastAllow(engine::RuntimeBridge& bridge) {
    // The newest call is last, so back() gives the permission now in force. With no call recorded,
    // the helper marks the test failed and returns false instead of reading an empty list; a fatal
    // ASSERT is not possible in a function that returns a value.
    const auto calls = bridge.CallsOf("setAllowShowOpen");
    EXPECT_FALSE(calls.empty());
    return calls.empty() ? false : std::get<bool>(calls.back().args.at(0));
}

TEST(GameHelper, TheAppOpenAdvertMayShowOnlyWhenNoFacadeAdvertShowsAndThePermissionIsSet) {
    struct Case {
        const char* name;
        bool facade;
        bool facadeShowing;
        bool permission;
        bool allowed;
    };
    // The first row has the permission off and is still allowed: without a facade the permission
    // is not consulted. With a facade, it must be idle and the permission must be set.
    const Case cases[] = {
        {"no facade", false, false, false, true},
        {"facade idle, permission set", true, false, true, true},
        {"facade showing", true, true, true, false},
        {"permission taken", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto& bridge = world.Module<engine::RuntimeBridge>();
        if (c.facade) {
            auto& ads = engine::GameObject::Create("Ads").AddComponent<ads::AdsHelper>();
            // The field is written directly because setIsAdsShowing would itself send a permission
            // to the bridge, as the next test shows.
            ads.isAdsShowing = c.facadeShowing;
        }
        // The accessor returns a reference to shared state, so every row sets it and none depends
        // on the row before.
        GameHelper::isAlowShowOpen() = c.permission;
        GameHelper::setFlagAdShowing();
        EXPECT_EQ(LastAllow(bridge), c.allowed);
    }
}

TEST(GameHelper, TheFacadeTellsTheAppOpenAdvertWhenItsOwnAdvertComesAndGoes) {
    engine::World world;
    auto& bridge = world.Module<engine::RuntimeBridge>();
    auto& ads = engine::GameObject::Create("Ads").AddComponent<ads::AdsHelper>();
    ads.setIsAdsShowing(true);
    EXPECT_FALSE(LastAllow(bridge));
    ads.setIsAdsShowing(false);
    EXPECT_TRUE(LastAllow(bridge));
}

TEST(GameHelper, PassesTheAppOpenSettingsAfterTheActivity) {
    engine::World world;
    auto& bridge = world.Module<engine::RuntimeBridge>();
    GameHelper::configAppOpenAd(2, 3, 1, 30, "open-unit");
    GameHelperAndroid::showAppOpenAd(true);
    const auto config = bridge.CallsOf("configAppOpenAd");
    ASSERT_EQ(config.size(), 1u);
    // The activity takes index 0, so the five values passed in follow at 1 to 5: the 2 is at index
    // 1, the 30 at index 4 and the unit id at index 5.
    ASSERT_EQ(config[0].args.size(), 6u);
    EXPECT_EQ(std::get<int32_t>(config[0].args[1]), 2);
    EXPECT_EQ(std::get<int32_t>(config[0].args[4]), 30);
    EXPECT_EQ(std::get<std::string>(config[0].args[5]), "open-unit");
    const auto show = bridge.CallsOf("showAppOpenAd");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_TRUE(std::get<bool>(show[0].args.at(0)));
}

TEST(GameHelper, AsksForTheConsentFormOncePerRunAndNotAfterItWasAnswered) {
    {
        engine::World world;
        auto& bridge = world.Module<engine::RuntimeBridge>();
        // The result says whether the form was requested. The repeat returns false and leaves the
        // bridge with one recorded call.
        EXPECT_TRUE(GameHelper::showCMP());
        EXPECT_FALSE(GameHelper::showCMP());
        EXPECT_EQ(bridge.CallsOf("ShowconsentCMP").size(), 1u);
    }
    engine::World world;
    auto& bridge = world.Module<engine::RuntimeBridge>();
    // A stored 1 blocks the request by itself, since this world has not asked before. The inner
    // scope above has already ended the first world.
    engine::Settings::SetInt("mem_show_CMP", 1);
    EXPECT_FALSE(GameHelper::showCMP());
    EXPECT_TRUE(bridge.CallsOf("ShowconsentCMP").empty());
}

}  // namespace
}  // namespace game::services
