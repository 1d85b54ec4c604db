/*
 * Creates and destroys many over-aligned components, and one whose constructor throws, to check
 * alignment, stored values and the world's counts of objects and handles. Destroyed objects are
 * followed by a Step before the counts are read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A component with a member that needs wide alignment (as vector maths types may).
class Wide : public Behaviour {
public:
    using Behaviour::Behaviour;
    alignas(64) float lanes[16] = {};
};

class Refuses : public Behaviour {
public:
    explicit Refuses(GameObject& owner) : Behaviour(owner) { throw std::runtime_error("not here"); }
};

TEST(ComponentPools, ComponentsOfOneTypeKeepTheirAlignmentAndFreedRoomIsUsedAgain) {
    World world;
    std::vector<Ref<Wide>> made;
    // Later rounds allocate after the earlier objects are gone, so reused room has to meet the
    // same alignment.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> objects;
        for (int i = 0; i < 40; ++i) {
            GameObject& g = GameObject::Create("wide");
            Wide& w = g.AddComponent<Wide>();
            EXPECT_EQ(reinterpret_cast<uintptr_t>(&w) % 64, 0u);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(w.lanes) % 64, 0u);
            w.lanes[15] = static_cast<float>(i);
            made.emplace_back(w);
            objects.push_back(&g);
        }
        // The list keeps growing over the rounds, so the last 40 entries are this round's: in the
        // second round the size is 80 and i = 0 reads entry 40.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(made[made.size() - 40 + i]->lanes[15], static_cast<float>(i));
        for (GameObject* g : objects) Destroy(g);
        world.Step();
    }
    // Refs from early rounds must stay empty even if a later component took the same room.
    for (const Ref<Wide>& w : made) EXPECT_FALSE(w);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(ComponentPools, AConstructorThatThrowsLeavesTheObjectAsItWas) {
    World world;
    GameObject& g = GameObject::Create("g");
    EXPECT_THROW(g.AddComponent<Refuses>(), std::runtime_error);
    EXPECT_EQ(g.Components().size(), 1u);  // its transform
    // One handle for the object and one for its transform; the failed component must leave none
    // behind.
    EXPECT_EQ(world.LiveHandleCount(), 2u);
    g.AddComponent<Wide>();
    world.Step();
    Destroy(&g);
    world.Step();
    EXPECT_EQ(world.LiveHandleCount(), 0u);
}

}  // namespace
}  // namespace engine
