/*
 * Checks that a muzzle flash moves to the point of the shot, turns its forward axis along the
 * shot's direction and emits one particle from each system below it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_effects.h"

namespace game::player {
namespace {

TEST(GunSFXTest, FlashFacesTheShotAndEachSystemBelowEmitsOne) {
    engine::World world;
    auto& root = engine::GameObject::Create("Muzzle");
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Flash", "Smoke"}) {
        auto& child = engine::GameObject::Create(name);
        child.GetTransform().SetParent(&root.GetTransform(), false);
        // A system that started by itself could add particles of its own, and a count of 1 would
        // then prove nothing.
        systems.push_back(&child.AddComponentWith<engine::ParticleSystem>(
            [](engine::ParticleSystem& p) { p.main.playOnAwake = false; }));
    }
    auto& gun = root.AddComponent<GunSFX>();
    ASSERT_EQ(gun.emmiters.size(), 2u);
    gun.Emit(engine::Vector3(1, 1, 0), engine::Vector3(1, 0, 0));
    for (engine::ParticleSystem* system : systems)
        EXPECT_EQ(system->ParticleCount(), 1) << system->GetGameObject().Name();
    EXPECT_EQ(root.GetTransform().Position(), engine::Vector3(1, 1, 0));
    // The direction (1, 0, 0) must come out as the forward axis; the small tolerance allows for
    // rounding in the rotation.
    const engine::Vector3 forward = root.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
}

}  // namespace
}  // namespace game::player
