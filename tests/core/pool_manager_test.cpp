/*
 * Follows pooled copies through PoolManager: made inactive under a wrapper named after the prefab,
 * taken, and parked there again on return. The first take by prefab creates the pool with two
 * copies; a pool that runs empty queues one refill request, which later ticks serve one copy at a
 * time, within a maximum of 30 copies. A return runs the object's before-return handlers and tells
 * its IInitable components. PoolWorld supplies the manager and two templates, and tests run game
 * time where refills, delays or listings depend on it.
 */
#include "core/pools/pool_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pools/i_initable.h"
#include "core/scenes/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace game::core {
namespace {

// Counts its calls, so a test can tell a single Init or DeInit from a missing or a repeated one.
class Crate : public engine::Behaviour, public IInitable {
public:
    using Behaviour::Behaviour;
    void Init() override { ++inits; }
    void DeInit() override { ++deinits; }
    int inits = 0;
    int deinits = 0;
};

// A world with a pool manager and two registered templates.
struct PoolWorld {
    engine::World world;
    PoolManager* pools = nullptr;
    engine::Prefab crate{"Crate"};
    engine::Prefab barrel{"Barrel"};

    PoolWorld() {
        world.prefabs.Register("Crate", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("Crate");
            g.AddComponent<Crate>();
            return g;
        });
        world.prefabs.Register("Barrel", []() -> engine::GameObject& { return engine::GameObject::Create("Barrel"); });
        pools = &engine::GameObject::Create("Pools").AddComponent<PoolManager>();
        world.Step();  // the first refill tick passes with nothing to do
    }
    // The wrapper is a child of the manager, such as Crate_Pool. The -1 tells a pool that was
    // never made from one that is empty, which gives 0.
    int Wrapped(const char* pool) {
        engine::Transform* wrapper = pools->GetTransform().Find(std::string(pool) + "_Pool");
        return wrapper == nullptr ? -1 : wrapper->ChildCount();
    }
};

TEST(PoolManagerTest, FirstTakeMakesTwoCopiesAndTakesTheLast) {
    PoolWorld w;
    engine::GameObject& first = w.pools->GetFromPool(w.crate, {1, 2, 3}, engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(first.Name(), "Crate(Clone)");
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_EQ(first.GetTransform().Position(), engine::Vector3(1, 2, 3));
    // Two copies were made and one was taken, so one is left in the wrapper.
    EXPECT_EQ(w.Wrapped("Crate"), 1);
    EXPECT_FALSE(w.pools->GetTransform().Find("Crate_Pool")->GetGameObject().ActiveSelf());
    // One copy is still vacant, and only an emptied pool asks for a refill.
    EXPECT_EQ(w.pools->PendingRequestCount(), 0);
    EXPECT_EQ(first.GetComponent<Crate>()->inits, 1);
    EXPECT_EQ(w.pools->PrefabOf(&first), w.crate);
}

TEST(PoolManagerTest, EmptiedPoolIsRefilledThreeCopiesOnePerTick) {
    PoolWorld w;
    w.pools->GetFromPool(w.crate);
    w.pools->GetFromPool(w.crate);
    // The second take used up the second of the two copies, which queues the refill.
    EXPECT_EQ(w.pools->PendingRequestCount(), 1);
    w.pools->GetFromPool(w.crate);  // empty: one copy made at once, no second request
    EXPECT_EQ(w.pools->PendingRequestCount(), 1);
    EXPECT_EQ(w.pools->VacantCount("Crate"), 0);

    std::vector<int> vacant;
    for (int i = 0; i < 4; ++i) {
        // Each 0.6 s run covers one refill tick. The vacant count goes 1, 2, 3 and then stays at
        // 3, because the request is finished and gone from the queue.
        w.world.RunFor(0.6);
        vacant.push_back(w.pools->VacantCount("Crate"));
    }
    EXPECT_EQ(vacant, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(w.pools->PendingRequestCount(), 0);
}

// Each copy a pool makes is told once, as it lies vacant in its pool: the first take's two,
// then the refill's.
TEST(PoolManagerTest, EveryCopyMadeIsToldOnce) {
    PoolWorld w;
    std::vector<engine::GameObject*> made;
    auto joined = w.pools->CopyMadeEvent.Join([&](engine::GameObject& copy) {
        EXPECT_FALSE(copy.ActiveSelf());
        made.push_back(&copy);
    });
    engine::GameObject& first = w.pools->GetFromPool(w.crate);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1], &first);  // the last made is taken
    EXPECT_NE(made[0], made[1]);
    w.pools->GetFromPool(w.crate);
    EXPECT_EQ(made.size(), 2u);
    w.world.RunFor(0.6);  // the emptied pool's refill makes one
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(w.pools->VacantCount("Crate"), 1);
}

TEST(PoolManagerTest, TakeBeyondTheMaximumWarnsAndRaises) {
    PoolWorld w;
    // Copies in use count towards the maximum: after 30 takes nothing is vacant and no further
    // copy may be made, so the next take warns and raises.
    for (int i = 0; i < 30; ++i) w.pools->GetFromPool(w.barrel);
    // Capturing starts after the 30 permitted takes, so the warning found must come from the one
    // that fails.
    engine::LogCapture log;
    EXPECT_THROW(w.pools->GetFromPool(w.barrel), PoolError);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "PoolManager: pool, named Barrel exceed maximum object count 30"));
    try {
        // This take goes by pool name and has no prefab to start a pool from, so an unknown name
        // raises where a take by prefab would make the pool.
        w.pools->GetFromPoolNotInitable("Nothing", {}, engine::Quaternion(1, 0, 0, 0));
        FAIL();
    } catch (const PoolError& e) {
        EXPECT_STREQ(e.what(), "No such pool named Nothing");
    }
}

TEST(PoolManagerTest, AFullPoolsRequestNeverBlocksAnotherPool) {
    PoolWorld w;
    for (int i = 0; i < 30; ++i) w.pools->GetFromPool(w.barrel);  // at the maximum with a request queued
    w.pools->GetFromPool(w.crate);
    w.pools->GetFromPool(w.crate);  // queues the crate request behind the barrel's
    // The barrel request is first in the queue but cannot be served at 30 copies. The crate
    // request behind it must still be worked off, from 0 to 3 vacant.
    w.world.RunFor(2.0);
    EXPECT_EQ(w.pools->VacantCount("Crate"), 3);
    EXPECT_EQ(w.pools->VacantCount("Barrel"), 0);
}

TEST(PoolManagerTest, ReturnParksTheCopyAndTellsItsInitables) {
    PoolWorld w;
    engine::GameObject& copy = w.pools->GetFromPool(w.crate, {5, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    EXPECT_TRUE(w.pools->ReturnToPool(&copy));
    EXPECT_FALSE(copy.ActiveSelf());
    // The copy was placed at (5, 0, 0) when taken; parking puts it back at the origin.
    EXPECT_EQ(copy.GetTransform().Position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(copy.GetComponent<Crate>()->deinits, 1);
    // The first take left one of two copies in the wrapper, and the return brings it back to 2.
    EXPECT_EQ(w.Wrapped("Crate"), 2);
    EXPECT_TRUE(w.pools->ReturnToPool(&copy));  // parked: counts as returned, nothing changes
    EXPECT_EQ(copy.GetComponent<Crate>()->deinits, 1);
    // An object that no pool handed out, or a null pointer, is refused with false and does not
    // raise.
    EXPECT_FALSE(w.pools->ReturnToPool(&engine::GameObject::Create("Stranger")));
    EXPECT_FALSE(w.pools->ReturnToPool(static_cast<engine::GameObject*>(nullptr)));
}

TEST(PoolManagerTest, APoolMadeEmptyStillTellsItsInitables) {
    PoolWorld w;
    // With size 0 no copy exists when the pool is made. The first take has to make one on the spot
    // and still reach its IInitable, both now and on return.
    w.pools->InitPoolingPrefab(w.crate, 0);
    EXPECT_EQ(w.pools->VacantCount("Crate"), 0);
    engine::GameObject& copy = w.pools->GetFromPool(w.crate);
    EXPECT_EQ(copy.GetComponent<Crate>()->inits, 1);
    w.pools->ReturnToPool(&copy);
    EXPECT_EQ(copy.GetComponent<Crate>()->deinits, 1);
}

TEST(PoolManagerTest, InterfaceElementsKeepTheirLocalPlacementWhenParked) {
    PoolWorld w;
    w.world.prefabs.Register("Marker", []() -> engine::GameObject& {
        auto& g = engine::GameObject::Create("Marker");
        // The RectTransform is what makes this an interface element; the crate has none and is
        // parked by the other rule.
        engine::RectTransform::Of(g);
        return g;
    });
    auto& hud = engine::GameObject::Create("Hud");
    hud.GetTransform().SetLocalScale({2, 2, 2});
    // A marker shown on the scaled interface, and a crate dropped under the same node.
    engine::GameObject& marker = w.pools->GetFromPool(engine::Prefab{"Marker"});
    engine::GameObject& crate = w.pools->GetFromPool(w.crate);
    // Passing false keeps the local values, so under the doubled parent both objects have a local
    // scale of 1 and appear at 2.
    marker.GetTransform().SetParent(&hud.GetTransform(), false);
    crate.GetTransform().SetParent(&hud.GetTransform(), false);
    w.pools->ReturnToPool(&marker);
    w.pools->ReturnToPool(&crate);
    // The marker keeps its local scale of 1 when it moves to the wrapper. The crate keeps its
    // scale in the world, so the parent's 2 ends up in its local scale.
    EXPECT_EQ(marker.GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(crate.GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
}

TEST(PoolManagerTest, BeforeReturnHandlersRunNewestFirstAndOnce) {
    PoolWorld w;
    engine::GameObject& copy = w.pools->GetFromPool(w.crate);
    std::string ran;
    int tag = 0;
    EXPECT_TRUE(w.pools->AddBeforeReturnEvent(&copy, PoolEvent{[&](engine::GameObject&) { ran += "A"; }, &tag, "A"}));
    w.pools->AddBeforeReturnEvent(&copy, PoolEvent{[&](engine::GameObject&) { ran += "B"; }, &tag, "B"});
    // The same owner and id as the handler before it, so it counts as a repeat and B runs only
    // once.
    w.pools->AddBeforeReturnEvent(&copy, PoolEvent{[&](engine::GameObject&) { ran += "B"; }, &tag, "B"});
    // Added last and therefore run first. Its exception is logged, and B and A must still run
    // after it.
    w.pools->AddBeforeReturnEvent(&copy, PoolEvent{[&](engine::GameObject&) { throw std::runtime_error("broken"); }});
    engine::LogCapture log;
    w.pools->ReturnToPool(&copy);
    EXPECT_EQ(ran, "BA");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
    // Handlers serve a single return: this second round trip adds nothing to ran.
    engine::GameObject& again = w.pools->GetFromPool(w.crate);
    w.pools->ReturnToPool(&again);
    EXPECT_EQ(ran, "BA");
    // The object is parked again by now, and handlers are accepted only for taken objects.
    EXPECT_FALSE(w.pools->AddBeforeReturnEvent(&again, PoolEvent{[](engine::GameObject&) {}}));
}

// Taken objects' entries and handler lists pass from one object to the next, across pools:
// each object is still known by its own pool and runs only its own handlers.
TEST(PoolManagerTest, KeptEntriesAndHandlerListsServeTheNextObjectsAsTheirOwn) {
    PoolWorld w;
    const engine::Prefab longNamed{"AWheelbarrowWithAVeryLongPoolName"};
    // The factory names its object Wheelbarrow, unlike the pool, so the object's own name cannot
    // lead back to the right pool.
    w.world.prefabs.Register(longNamed.name,
                             []() -> engine::GameObject& { return engine::GameObject::Create("Wheelbarrow"); });
    engine::GameObject& barrow = w.pools->GetFromPool(longNamed);
    std::string ran;
    int tag = 0;
    w.pools->AddBeforeReturnEvent(&barrow, PoolEvent{[&](engine::GameObject&) { ran += "1"; }, &tag, "1"});
    w.pools->AddBeforeReturnEvent(&barrow, PoolEvent{[&](engine::GameObject&) { ran += "2"; }, &tag, "2"});
    ASSERT_TRUE(w.pools->ReturnToPool(&barrow));
    EXPECT_EQ(ran, "21");
    // Two copies were made by the first take, and both are vacant again.
    EXPECT_EQ(w.pools->VacantCount(longNamed.name), 2);

    engine::GameObject& crate = w.pools->GetFromPool(w.crate);
    EXPECT_EQ(w.pools->PrefabOf(&crate), w.crate);
    // A parked object has no entry any more, so its prefab reads as an empty one, even though the
    // crate may now use the entry it left.
    EXPECT_EQ(w.pools->PrefabOf(&barrow), engine::Prefab{});
    w.pools->AddBeforeReturnEvent(&crate, PoolEvent{[&](engine::GameObject&) { ran += "c"; }, &tag, "c"});
    ASSERT_TRUE(w.pools->ReturnToPool(&crate));
    // The crate's return adds only c; another 2 or 1 would mean that the barrow's handlers had
    // stayed in the list.
    EXPECT_EQ(ran, "21c");
    EXPECT_EQ(w.pools->VacantCount("Crate"), 2);
    EXPECT_EQ(w.pools->VacantCount(longNamed.name), 2);

    engine::GameObject& again = w.pools->GetFromPool(longNamed);
    EXPECT_EQ(w.pools->PrefabOf(&again), longNamed);
    ASSERT_TRUE(w.pools->ReturnToPool(&again));
    EXPECT_EQ(ran, "21c");
    EXPECT_EQ(w.pools->VacantCount(longNamed.name), 2);
    EXPECT_EQ(w.pools->VacantCount("Crate"), 2);
}

TEST(PoolManagerTest, DelayedReturnWaitsGameTime) {
    PoolWorld w;
    engine::GameObject& copy = w.pools->GetFromPool(w.crate);
    EXPECT_FALSE(w.pools->ReturnToPoolWithDelay(&engine::GameObject::Create("Stranger"), 1));
    EXPECT_TRUE(w.pools->ReturnToPoolWithDelay(&copy, 2.5f));
    // At 2.4 s the 2.5 s delay has not run out; the 0.2 s below take the clock to 2.6 s and past
    // it.
    w.world.RunFor(2.4);
    EXPECT_TRUE(w.pools->IsTaken(&copy));
    w.world.RunFor(0.2);
    EXPECT_FALSE(w.pools->IsTaken(&copy));
}

TEST(PoolManagerTest, CopiesCannotStartPoolsAndTakenItemsAreListed) {
    PoolWorld w;
    // The (Clone) ending marks the name of a copy, and a pool may only be started from a template.
    EXPECT_THROW(w.pools->InitPoolingPrefab(engine::Prefab{"Crate(Clone)"}, 2), PoolError);
    // The barrel is taken as well but carries no Crate, so three objects are in use and only two
    // are listed, in the order they were taken.
    w.pools->GetFromPool(w.barrel);
    Crate* a = w.pools->GetFromPool<Crate>(w.crate);
    Crate* b = w.pools->GetFromPool<Crate>(w.crate);
    Crate* found[4] = {};
    EXPECT_EQ(w.pools->GetItemInUse(found, 4), 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);
    // The size passed in limits the result: with room for one, the answer is 1 although two crates
    // are in use.
    EXPECT_EQ(w.pools->GetItemInUse(found, 1), 1);
    EXPECT_EQ(PoolManager::Instance(), w.pools);
}

TEST(PoolManagerTest, DebugListingNamesTakenObjectsWhileDebugsShow) {
    PoolWorld w;
    w.pools->IsDebug = true;
    w.pools->GetFromPool(w.crate);
    GameManager::SetShowDebugs(true);
    engine::LogCapture log;
    // The listing comes with passing game time and not with the take, which happened before
    // capturing started.
    w.world.RunFor(10.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Crate(Clone)\n"));
}

}  // namespace
}  // namespace game::core
