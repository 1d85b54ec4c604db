/*
 * Checks the guide line to the current goal: a remote switch decides whether the guide stays
 * active, and with no goal its line is emptied. Both cases build a small world with a hero and a
 * guide and run two frames.
 */
#include "interface/marks/direct_target_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/line_renderer.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::interface {
namespace {

TEST(DirectTargetManagerTest, TheRemoteSwitchKeepsTheLineAndWithoutAGoalItIsCleared) {
    struct Case {
        const char* name;
        int32_t flag;
        bool active;
    };
    for (const Case c : {Case{"switched on", 1, true}, Case{"switched off", 0, false}}) {
        engine::World world;
        // Set before the manager is created, so the manager sees the switch from its first frame.
        items_shop::ABTestConfigure::SetIsEnableLineToQuest(c.flag);
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        // The agent is disabled while it is being added: this world sets up no navigation mesh for
        // it to stand on.
        auto& agent = hero.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) { a.SetEnabled(false); });
        engine::GameObject& guide = engine::GameObject::Create("Guide");
        auto& line = guide.AddComponent<engine::LineRenderer>();
        // The line starts with two points, so a count of 0 later proves that the manager cleared
        // it.
        line.SetPositions({{0, 0, 0}, {1, 0, 1}});
        auto& manager = guide.AddComponentWith<DirectTargetManager>([&](DirectTargetManager& d) {
            d._lineRenderer = &line;
            d.playerAgent = &agent;
        });
        world.Step(2);
        EXPECT_EQ(guide.ActiveSelf(), c.active) << c.name;
        if (c.active) {
            // No static mark and no waiting quest: nothing to lead to.
            EXPECT_EQ(line.PositionCount(), 0) << c.name;
            EXPECT_TRUE(manager.LinePoints().empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace game::interface
