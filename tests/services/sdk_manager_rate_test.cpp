/*
 * Checks that showRate succeeds and activates its popup for a stored is_show_rate of 0 or 2, and
 * refuses, leaving the popup inactive, for 1.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "services/sdk/sdk_manager.h"

namespace game::services {
namespace {

TEST(SDKManager, ShowsTheRatingPopupUntilThePlayerWentToRate) {
    struct Case {
        const char* name;
        int isShowRate;
        bool shown;
    };
    const Case cases[] = {{"never rated", 0, true}, {"rated", 1, false}, {"an unknown value", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Settings::SetInt("is_show_rate", c.isShowRate);
        engine::GameObject& popup = engine::GameObject::Create("PopupRate");
        // Starting from an inactive popup means a true ActiveSelf below can only come from
        // showRate, and a refusal must leave the popup untouched.
        popup.SetActive(false);
        SDKManager& sdk = engine::GameObject::Create("SDKManager").AddComponent<SDKManager>();
        sdk.ratePopControl = &popup;
        EXPECT_EQ(sdk.showRate(), c.shown);
        EXPECT_EQ(popup.ActiveSelf(), c.shown);
    }
}

}  // namespace
}  // namespace game::services
