#include <gtest/gtest.h>

#include "content/content.h"
#include "core/scenes/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scenes/scene_system.h"
#include "tests/support/menu_steps.h"

namespace {

// The program's road: first-run detection, the menu, then the city through the loader.
TEST(Scenario, FirstRunGoesThroughDetectionAndTheMenuIntoTheCity) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    engine::World world(options);
    engine::LogCapture log;
    content::Register(world);
    ASSERT_STREQ(content::FirstScene(), "PerformanceDetecting");
    std::vector<std::string> loaded;
    engine::Subscription join1 =
        world.scenes.sceneLoaded.Join([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.Name()); });
    engine::SceneManager::LoadScene(content::FirstScene());
    for (int frame = 0; frame < 60 * 30 && loaded.size() < 2; ++frame) world.Step();
    // The menu waits for the player: free play, then the hero shop's play button.
    ASSERT_TRUE(tests::PlayFreeFromMenu(world));
    world.Step(10);
    EXPECT_EQ(loaded, (std::vector<std::string>{"PerformanceDetecting", "Menu", "Game"}));
    ASSERT_NE(world.scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(world.scenes.GetActiveScene()->Name(), "Game");
    EXPECT_NE(engine::FindObjectOfType<game::core::GameManager>(), nullptr);
    EXPECT_TRUE(log.Contains("loading: done") || log.Contains("loading: bar 100%"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The city's streets are walkable: its navigation mesh was baked as the scene was built.
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0.5f, 0}, hit, 2, engine::NavMesh::AllAreas));
    EXPECT_TRUE(log.Contains("navigation mesh: [##########] 100%"));
    // The measured device is remembered: the next run opens the menu.
    EXPECT_STREQ(content::FirstScene(), "Menu");
}

}  // namespace
