/*
 * Registers named building steps for a scene, loads it and checks the order in which they ran.
 * Each step writes its name to one shared list, which is then compared with the expected order and
 * with the names SceneParts reports.
 */
#include "content/scenes/scene_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace content {
namespace {

TEST(SceneParts, PartsBuildByRankThenInTheOrderAdded) {
    engine::World world;
    SceneParts& parts = SceneParts::Of(world);
    std::vector<std::string> built;
    // Makes a builder for one name. The list is captured by reference to collect all names, but
    // name by value, since the parameter is gone by the time the scene calls the builder.
    auto part = [&](const char* name) {
        return [&built, name](engine::Scene&) {
            built.push_back(name);
            engine::GameObject::Create(name);
        };
    };
    parts.Add("Street", PartOrder::Sectors, "stash", part("stash"));
    parts.Add("Street", PartOrder::City, "buildings", part("buildings"));
    parts.Add("Street", PartOrder::Dressing, "lamps", part("lamps"));
    parts.Add("Street", PartOrder::City, "roads", part("roads"));
    engine::LogCapture log;
    // The same name under another rank is still a duplicate: it is logged as an error and its
    // builder never runs, so "second lamps" is absent from the list below.
    parts.Add("Street", PartOrder::Managers, "lamps", part("second lamps"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a second part named lamps"));

    engine::SceneManager::LoadScene("Street");
    world.Step();
    // The stash was added first but has the last rank. Buildings and roads share a rank and keep
    // the order in which they were added, although the lamps came between them.
    EXPECT_EQ(built, (std::vector<std::string>{"buildings", "roads", "lamps", "stash"}));
    EXPECT_EQ(parts.PartNames("Street"), built);
}

}  // namespace
}  // namespace content
