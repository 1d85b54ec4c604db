#include "app/recorders/pool_copies.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace app {
namespace {

// A world whose "Crate" template has a "Lid" child, and a follower that counts what it hears
// by name.
struct CrateWorld {
    engine::World world;
    std::map<std::string, int> heard;
    PoolCopies copies{[this](engine::GameObject& g) { ++heard[g.Name()]; }};

    CrateWorld() {
        world.prefabs.Register("Crate", []() -> engine::GameObject& {
            engine::GameObject& crate = engine::GameObject::Create("Crate");
            engine::GameObject::Create("Lid").GetTransform().SetParent(&crate.GetTransform(), false);
            return crate;
        });
    }
    game::core::PoolManager& Pools() {
        return engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
    }
};

// Everything standing when a pool manager first shows is heard once; afterwards each copy the
// pools make, with what lies under it, once; a later pool manager is looked over afresh.
TEST(PoolCopies, HearsWhatStandsThenEachCopyOnce) {
    CrateWorld w;
    w.copies.Follow(w.world);
    EXPECT_TRUE(w.heard.empty());  // no pools: nothing looked at

    engine::GameObject::Create("Standing");
    game::core::PoolManager& pools = w.Pools();
    w.copies.Follow(w.world);
    EXPECT_EQ(w.heard["Standing"], 1);
    EXPECT_EQ(w.heard["Pools"], 1);

    pools.GetFromPool(engine::Prefab{"Crate"});  // the pool's first two copies
    w.copies.Follow(w.world);
    EXPECT_EQ(w.heard["Crate(Clone)"], 2);
    EXPECT_EQ(w.heard["Lid"], 2);
    EXPECT_EQ(w.heard["Standing"], 1);

    engine::DestroyImmediate(&pools.GetGameObject());
    w.Pools();
    w.copies.Follow(w.world);
    EXPECT_EQ(w.heard["Standing"], 2);
    EXPECT_EQ(w.heard["Pools"], 2);
}

}  // namespace
}  // namespace app
