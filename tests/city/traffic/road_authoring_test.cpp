/*
 * Checks how links between road nodes are completed by the traffic manager's fixer, and how nodes
 * and road points look up the width toward a neighbour.
 */
#include <gtest/gtest.h>

#include "city/traffic/node.h"
#include "city/traffic/road_point.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::city {
namespace {

Node& NodeUnder(engine::GameObject& parent, const char* name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent.GetTransform(), false);
    return g.AddComponent<Node>();
}

TEST(RoadAuthoring, TheFixerGivesEveryNodeUnderTheManagerALinkOfWidthZeroPerLinkedNode) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("TrafficManager");
    TrafficManager& traffic = root.AddComponent<TrafficManager>();
    Node& a = NodeUnder(root, "A");
    Node& b = NodeUnder(root, "B");
    Node& c = NodeUnder(b.GetGameObject(), "C");  // deeper down still counts
    Node& outside = engine::GameObject::Create("Outside").AddComponent<Node>();
    a.Links = {&b, &c};
    a.NodeLinks = {{&c, 2.5f}};
    c.Links = {&a};
    outside.Links = {&a};

    traffic.ProblemFixer();

    // The entry that was already there stays first, and one is added for each of b and c. The
    // fixer does not skip c, so c is listed twice.
    EXPECT_EQ(a.GetLinkedNodesList(), (std::vector<Node*>{&c, &b, &c}));
    // The first entry toward a node gives its width; a node not linked gives 0.
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&c), 2.5f);
    // The 0 for b comes from the added link and the 0 for outside from having none, so the width
    // alone does not tell whether a link exists.
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&b), 0);
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&outside), 0);
    EXPECT_EQ(c.GetLinkedNodesList(), (std::vector<Node*>{&a}));
    EXPECT_TRUE(b.GetLinkedNodesList().empty());
    // It links to a but does not hang under the manager, so it is left alone.
    EXPECT_TRUE(outside.NodeLinks.empty());
}

TEST(RoadAuthoring, ARoadPointGivesTheWidthOfItsFirstLinkToTheNode) {
    engine::World world;
    RoadPoint& a = engine::GameObject::Create("A").AddComponent<RoadPoint>();
    RoadPoint& b = engine::GameObject::Create("B").AddComponent<RoadPoint>();
    RoadPoint& c = engine::GameObject::Create("C").AddComponent<RoadPoint>();
    a.RoadLinks = {{&b, 1}, {&b, 3}, {&c, 0.5f}};
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&b), 1);
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&c), 0.5f);
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&a), 0);
    // Links count in one direction: a leads to b, but b has no entry back.
    EXPECT_EQ(b.GetSpaceLineWidthToNode(&a), 0);
}

}  // namespace
}  // namespace game::city
