/*
 * Checks that a pool hands out parked instances again and that parking one stops everything it had
 * running. A scene registers the prefab "Blood" with a counting behaviour, and the tests spawn,
 * despawn and advance time while reading its counters. Despawning parks an object inactive instead
 * of destroying it, so pointers can be compared to prove reuse. Bad requests must end in a warning
 * and a false or null result.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// An effect that counts its spawns and keeps a delayed call and a routine running.
class Fx : public Behaviour {
public:
    explicit Fx(GameObject& owner) : Behaviour(owner) {
        SetMethod("OnSpawned", [this] {
            ++spawns;
            // The call gets a name so that a test can ask through IsInvoking whether it is still
            // pending.
            Invoke("Fade", 1.0f, [this] { ++fades; });
            StartRoutine(Tick());
        });
        SetMethod("OnDespawned", [this] { ++despawns; });
    }
    // Never ends by itself: it counts once per frame until something stops it, so a ticks value
    // that stands still proves the routine was cancelled.
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    int spawns = 0, despawns = 0, fades = 0, ticks = 0;
};

struct PoolScene {
    // Declared before the pool because members are initialised in order, and the world has to
    // exist when Create runs.
    World world;
    SpawnPool& pool = SpawnPools::Create("FxSkillPool");
    PoolScene() {
        // Runs for each new instance, so every copy has its own Fx and counters.
        world.prefabs.Register("Blood", []() -> GameObject& {
            GameObject& g = GameObject::Create("Blood");
            g.AddComponent<Fx>();
            return g;
        });
    }
};

TEST(SpawnPool, ReusesDespawnedInstancesAtTheNewPose) {
    PoolScene s;
    // Makes one instance ahead of time and parks it.
    s.pool.AddPrefab("Blood", 1);
    EXPECT_EQ(s.pool.DespawnedCount("Blood"), 1);
    Transform* a = s.pool.Spawn("Blood", {1, 2, 3}, Identity());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(s.pool.IsSpawned(a));
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->Position(), Vector3(1, 2, 3));
    Transform* b = s.pool.Spawn("Blood", {0, 0, 0}, Identity());
    EXPECT_NE(a, b);  // the only parked one is out: a new one is made
    EXPECT_EQ(s.pool.SpawnedCount("Blood"), 2);

    EXPECT_TRUE(s.pool.Despawn(a));
    EXPECT_FALSE(s.pool.IsSpawned(a));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    Transform* again = s.pool.Spawn("Blood", {5, 0, 0}, Identity());
    // Only a is parked while b is still out, so a must be the one that comes back, moved to the
    // new position.
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(SpawnPools::Get("FxSkillPool"), &s.pool);
}

TEST(SpawnPool, DespawnCancelsRoutinesDelayedCallsAndTweens) {
    PoolScene s;
    // The prefab was never added to this pool; Spawn finds it by its registered name.
    Transform* t = s.pool.Spawn("Blood", {0, 0, 0}, Identity());
    Fx* fx = t->GetGameObject().GetComponent<Fx>();
    Tweens::Move(*t, {10, 0, 0}, 2.0f);
    s.world.Step(3);
    int ticks = fx->ticks;
    EXPECT_GT(ticks, 0);
    s.pool.Despawn(t);
    EXPECT_EQ(fx->despawns, 1);
    EXPECT_FALSE(fx->IsInvoking("Fade"));
    EXPECT_FALSE(Tweens::IsTweening(t));
    // 1.5 seconds is past the 1.0 second delay of Fade and many frames long, so a surviving call
    // or routine would change the counters.
    s.world.RunFor(1.5);
    EXPECT_EQ(fx->fades, 0);
    EXPECT_EQ(fx->ticks, ticks);
}

TEST(SpawnPool, DelayedDespawnAndBadRequests) {
    PoolScene s;
    Transform* t = s.pool.Spawn("Blood", {0, 0, 0}, Identity());
    // True means the request was accepted; the instance stays spawned until the delay ends, still
    // out at 0.4 seconds and parked by 0.6.
    EXPECT_TRUE(s.pool.Despawn(t, 0.5f));
    s.world.RunFor(0.4);
    EXPECT_TRUE(s.pool.IsSpawned(t));
    s.world.RunFor(0.2);
    EXPECT_FALSE(s.pool.IsSpawned(t));

    LogCapture log;
    EXPECT_FALSE(s.pool.Despawn(t));  // already parked
    GameObject& stranger = GameObject::Create("stranger");
    EXPECT_FALSE(s.pool.Despawn(&stranger.GetTransform()));
    EXPECT_EQ(s.pool.Spawn("Nothing", {0, 0, 0}, Identity()), nullptr);
    EXPECT_EQ(SpawnPools::Get("NoSuchPool"), nullptr);
    // One warning for each request above: a parked instance, an object foreign to the pool, an
    // unknown prefab and an unknown pool.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);

    // An instance destroyed by someone else simply leaves the pool.
    Transform* u = s.pool.Spawn("Blood", {0, 0, 0}, Identity());
    Destroy(&u->GetGameObject());
    s.world.Step();
    EXPECT_EQ(s.pool.SpawnedCount("Blood"), 0);
}

}  // namespace
}  // namespace engine
