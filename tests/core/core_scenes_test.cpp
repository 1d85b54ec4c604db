/*
 * Loads scenes by name into a world filled by Register, lets simulated time pass and checks which
 * scene is active afterwards. Each test builds its own Game. What happened on the way is read from
 * captured log lines, a found object and a stored profile value.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "core/persistence/base_profile.h"
#include "core/quality/performance_detecting.h"
#include "core/scenes/game_master.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "tests/support/menu_steps.h"

namespace content {
namespace {

// log is declared before world, so it is constructed first and destroyed last; what Register
// writes falls within its lifetime.
struct Game {
    engine::LogCapture log;
    engine::World world;
    Game() { Register(world); }
    std::string Active() const { return world.scenes.GetActiveScene()->Name(); }
};

TEST(CoreScenesTest, TheMenuGoesToTheCityThroughTheLoader) {
    Game g;
    engine::SceneManager::LoadScene("Menu");
    g.world.RunFor(1);
    EXPECT_EQ(g.Active(), "Menu");
    // The menu waits for the player to choose free play and play.
    g.world.RunFor(10);
    EXPECT_EQ(g.Active(), "Menu");
    // Fatal on failure, because the loader checks below mean nothing if play was not chosen.
    ASSERT_TRUE(tests::PlayFreeFromMenu(g.world));
    g.world.RunFor(1);
    EXPECT_TRUE(g.log.Contains("loading: bar  50%"));
    EXPECT_TRUE(g.log.Contains("loading: done"));
    EXPECT_NE(engine::GameObject::Find("ToiletModeRoot(Clone)"), nullptr);
    EXPECT_EQ(g.world.scenes.GetActiveScene()->Name(), "Game");
}

TEST(CoreScenesTest, DetectionStoresItsResultAndOpensTheMenu) {
    Game g;
    engine::SceneManager::LoadScene("PerformanceDetecting");
    g.world.RunFor(8);
    EXPECT_EQ(g.Active(), "Menu");
    // The fallback is false, so true has to come from a stored value.
    EXPECT_TRUE(game::core::BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    EXPECT_TRUE(g.log.Contains("performance detection: done"));
}

TEST(CoreScenesTest, TheMiniGameSceneExists) {
    Game g;
    engine::SceneManager::LoadScene("VuvuzoRazuder");
    g.world.Step(2);
    EXPECT_EQ(g.Active(), "VuvuzoRazuder");
}

}  // namespace
}  // namespace content
