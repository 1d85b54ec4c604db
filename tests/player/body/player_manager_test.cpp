/*
 * Builds a HeroWorld per test and checks which body, model and ragdoll PlayerManager holds after
 * creation, after an early reset, and across two swaps and a reset. The manager keeps a default
 * body and ragdoll beside the current ones, so the tests compare pointers to tell an object set
 * aside from one replaced. Game time is advanced before the results of a reset or a second swap
 * are read.
 */
#include <gtest/gtest.h>

#include "combat/heroes/player_character_loader.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "player/body/character_source.h"
#include "player/world/entity_manager.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

TEST(PlayerManager, SetsTheLoadedHeroUpAtCreation) {
    HeroWorld hero;
    PlayerManager& manager = *hero.manager;
    EXPECT_EQ(manager.Player.Get(), hero.body);
    EXPECT_EQ(manager.DefaultPlayer.Get(), hero.body);
    EXPECT_EQ(manager.AnimationController.Get(), hero.controller);
    EXPECT_EQ(manager.WeaponController.Get(), hero.body->WeaponController());
    EXPECT_TRUE(manager.IsOriginalPlayer());
    EXPECT_TRUE(manager.PlayerIsDefault());
    EXPECT_NE(hero.body->GetGameObject().GetComponent<CharacterSource>(), nullptr);  // triggers know the hero
    // The hero model went into the rig's model root and the body knows it.
    engine::GameObject* model = hero.body->rootModel.Get();
    // Fatal on purpose, because the lines below dereference the model.
    ASSERT_NE(model, nullptr);
    // With no saved choice the first hero, Weaver, is loaded.
    EXPECT_EQ(model->Name(), "HeroWeaver(Clone)");
    EXPECT_EQ(model->GetTransform().Parent()->GetGameObject().Name(), "ModelRoot");
    EXPECT_EQ(hero.controller->CharacterModel.Get(), model);
    ASSERT_NE(hero.body->GetHips(), nullptr);
    // Its ragdoll waits switched off; the body is the registry's player, with its stats.
    ASSERT_NE(manager.playerRagdollInstance.Get(), nullptr);
    EXPECT_FALSE(manager.playerRagdollInstance->ActiveSelf());
    // Until the first swap, one ragdoll fills both the current and the default slot.
    EXPECT_EQ(manager.playerRagdollInstance.Get(), manager.defaultRagdollInstance.Get());
    EXPECT_EQ(EntityManager::Instance().Player(), hero.body);
    EXPECT_FLOAT_EQ(hero.body->Health.Current, hero.body->Health.Max);
    EXPECT_GT(hero.body->stats.stamina.Max, 0);
    EXPECT_FLOAT_EQ(hero.controller->originalHeight, 1.8f);
    EXPECT_TRUE(hero.controller->isPlayer);
}

TEST(PlayerManager, ResetRightAfterStartChangesNothing) {
    HeroWorld hero;
    engine::GameObject* ragdoll = hero.manager->playerRagdollInstance.Get();
    hero.manager->ResetPlayer();
    hero.Seconds(0.1f);
    EXPECT_EQ(hero.manager->Player.Get(), hero.body);
    EXPECT_EQ(hero.manager->playerRagdollInstance.Get(), ragdoll);
    EXPECT_TRUE(hero.body->GetGameObject().ActiveSelf());
}

TEST(PlayerManager, SwappingTwiceReplacesTheFirstSwapAndKeepsTheDefaultAside) {
    HeroWorld hero({4, 0, 2});
    PlayerManager& manager = *hero.manager;
    engine::GameObject* defaultRagdoll = manager.defaultRagdollInstance.Get();
    const engine::Prefab other{"PlayerRig"};

    manager.SwitchPlayer(other);
    // This copy keeps following the first swapped body after the manager moves on, so it can show
    // that body's destruction by turning false.
    engine::Ref<Player> first = manager.Player;
    ASSERT_TRUE(first);
    EXPECT_NE(first.Get(), hero.body);
    EXPECT_FALSE(manager.PlayerIsDefault());
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_NEAR(first->GetTransform().Position().x, 4, 1e-4);  // at the old body's pose
    engine::Ref<engine::GameObject> firstRagdoll = manager.playerRagdollInstance;
    ASSERT_TRUE(firstRagdoll);
    EXPECT_NE(firstRagdoll.Get(), defaultRagdoll);

    manager.SwitchPlayer(other);
    hero.Seconds(0.05f);
    EXPECT_FALSE(first);  // destroyed, with its ragdoll
    EXPECT_FALSE(firstRagdoll);
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_FALSE(defaultRagdoll->ActiveSelf());
    // The second swap must not mistake the first swapped ragdoll for the default one, or the reset
    // below would have nothing correct to restore.
    EXPECT_EQ(manager.defaultRagdollInstance.Get(), defaultRagdoll);

    manager.ResetPlayer();
    hero.Seconds(0.05f);
    EXPECT_TRUE(manager.PlayerIsDefault());
    EXPECT_EQ(manager.Player.Get(), hero.body);
    EXPECT_TRUE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager.playerRagdollInstance.Get(), defaultRagdoll);
    // The hero began at z = 2, so passing 4 within a second takes more than two units of travel,
    // which a body that is merely active but no longer driven would not cover.
    hero.Stick(0, 1);
    hero.Seconds(1);
    EXPECT_GT(hero.Position().z, 4);  // the default body runs again
}

}  // namespace
}  // namespace game::player::testing
