/*
 * Checks both ways an explosion can be shown: as a pooled copy of the given prefab that goes back
 * after its time, or, when the prefab is empty, as one particle from each system below the
 * component's own object.
 */
#include "player/body/explosion_sfx.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace game::player {
namespace {

TEST(ExplosionSFXTest, PooledEffectStaysForItsTimeThenGoesBack) {
    engine::World world;
    world.prefabs.Register("Boom", []() -> engine::GameObject& { return engine::GameObject::Create("Boom"); });
    auto& pools = engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
    auto& sfx = engine::GameObject::Create("Explosion").AddComponent<ExplosionSFX>();
    sfx.PrefabDestructTime = 1;
    sfx.Emit(engine::Vector3(5, 0, 5), engine::Prefab{"Boom"});
    engine::GameObject* boom = engine::GameObject::Find("Boom(Clone)");
    ASSERT_NE(boom, nullptr);
    EXPECT_TRUE(pools.IsTaken(boom));
    EXPECT_EQ(boom->GetTransform().Position(), engine::Vector3(5, 0, 5));
    EXPECT_EQ(sfx.ExplosionPrefab, engine::Prefab{"Boom"});
    // With a time of 1 the copy is still taken after 55 steps and is back after 65, so the exact
    // step of its return is left open.
    world.Step(55);
    EXPECT_TRUE(pools.IsTaken(boom));
    world.Step(10);
    EXPECT_FALSE(pools.IsTaken(boom));
}

TEST(ExplosionSFXTest, WithoutATemplateItsOwnSystemsEmitOneEach) {
    engine::World world;
    auto& root = engine::GameObject::Create("Explosion");
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Fire", "Smoke"}) {
        auto& child = engine::GameObject::Create(name);
        child.GetTransform().SetParent(&root.GetTransform(), false);
        // Play on awake is off so that the count of 1 checked below can come from Emit alone.
        systems.push_back(&child.AddComponentWith<engine::ParticleSystem>(
            [](engine::ParticleSystem& p) { p.main.playOnAwake = false; }));
    }
    // The component is added once both children hang below the root; its emitter list is already
    // full before the first Emit.
    auto& sfx = root.AddComponent<ExplosionSFX>();
    ASSERT_EQ(sfx.emmiters.size(), 2u);
    sfx.Emit(engine::Vector3(1, 2, 3), engine::Prefab{});
    for (engine::ParticleSystem* system : systems)
        EXPECT_EQ(system->ParticleCount(), 1) << system->GetGameObject().Name();
    EXPECT_EQ(sfx.GetTransform().Position(), engine::Vector3(1, 2, 3));
}

}  // namespace
}  // namespace game::player
