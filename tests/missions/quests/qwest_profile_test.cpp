/*
 * Checks that the quest profile answers with an empty status map and the arrow on while nothing is
 * stored, and that stored values read back and reach the settings as text.
 */
#include "missions/quests/qwest_profile.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/settings/settings.h"

namespace game::missions {
namespace {

TEST(QwestProfileTest, CompletedQuestsAndTheArrowKeepTheirDefaultsUntilStored) {
    engine::World world;
    // These reads must come before the setters, since they check the values given with nothing
    // stored.
    EXPECT_TRUE(QwestProfile::QwestStatus().empty());
    EXPECT_TRUE(QwestProfile::QwestArrow());

    QwestProfile::SetQwestStatus({{"Bank", true}, {"Getaway", true}});
    QwestProfile::SetQwestArrow(false);
    EXPECT_EQ(QwestProfile::QwestStatus(), (std::map<std::string, bool>{{"Bank", true}, {"Getaway", true}}));
    EXPECT_FALSE(QwestProfile::QwestArrow());
    // Under the profile store's prefix, as a text map.
    EXPECT_EQ(
        engine::Settings::GetString("v1_3_QwestStatus"),
        R"({"Bank":true,"Getaway":true,"$type":"System.Collections.Generic.Dictionary`2[System.String,System.Boolean]"})");
}

}  // namespace
}  // namespace game::missions
