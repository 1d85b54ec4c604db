#include <gtest/gtest.h>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"

namespace game::player::testing {
namespace {

struct AimWorld {
    engine::World world;
    TargetManager* targets = nullptr;
    HitEntity* shooter = nullptr;

    AimWorld() {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.farClipPlane = 300;
        targets = &engine::GameObject::Create("TargetManager").AddComponentWith<TargetManager>([&](TargetManager& t) {
            t.Camera.Reset(&camera);
            t.ShootingLayerMask = -1;
        });
        shooter = &Box("Shooter", {0, 0, 0}).AddComponent<HitEntity>();
        world.Step();
    }

    static engine::GameObject& Box(const char* name, engine::Vector3 at) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(at);
        g.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        return g;
    }
};

TEST(TargetManagerCasts, ReportWhatTheRayMetInTheOneSharedResult) {
    AimWorld aim;
    AimWorld::Box("Wall", {0, 0, 20});
    struct Case {
        const char* name;
        engine::Vector3 from;
        float distance;
        TargetType type;
        float length;
    };
    const Case cases[] = {
        {"own collider first", {0, 0, -2}, 50, TargetType::Default, 1.5f},
        {"a wall", {0, 0, 2}, 50, TargetType::Default, 17.5f},
        {"nothing in reach", {0, 0, 2}, 10, TargetType::None, 10},
        {"distance 0 reaches the far clip", {3, 0, 2}, 0, TargetType::None, 300},
    };
    CastResult* first = nullptr;
    for (const Case& c : cases) {
        CastResult& result = aim.targets->CastWithRay(aim.shooter, engine::Ray{c.from, {0, 0, 1}}, c.distance);
        if (first == nullptr) first = &result;
        EXPECT_EQ(&result, first) << c.name;
        EXPECT_EQ(result.TargetType, c.type) << c.name;
        EXPECT_EQ(result.HitEntity.Get(), nullptr) << c.name;
        EXPECT_NEAR(result.RayLength, c.length, 1e-3) << c.name;
    }
}

TEST(TargetManagerCasts, AHostileEntityIsAnEnemy) {
    AimWorld aim;
    HitEntity& enemy = AimWorld::Box("Enemy", {0, 0, 20}).AddComponent<HitEntity>();
    enemy.Initialization(true, false);
    CastResult& result = aim.targets->ShootFromAt(aim.shooter, {0, 0, 2}, {0, 0, 5}, 50);
    EXPECT_EQ(result.TargetType, TargetType::Enemy);
    EXPECT_EQ(result.HitEntity.Get(), &enemy);
    EXPECT_EQ(result.HitVector, engine::Vector3(0, 0, 1));
    // Once the enemy is gone the kept result reads it as gone.
    engine::DestroyImmediate(&enemy.GetGameObject());
    EXPECT_EQ(result.HitEntity.Get(), nullptr);
}

TEST(TargetManagerState, TheInstanceAndTheKeptTargetReadAsGoneOnceDestroyed) {
    AimWorld aim;
    engine::GameObject& target = AimWorld::Box("Target", {0, 0, 5});
    aim.targets->AutoAimTarget.Reset(&target.GetTransform());
    aim.targets->autoAimOffset = {0, 1, 0};
    EXPECT_EQ(aim.targets->TargetLocalOffset(), engine::Vector3(0, 1, 0));
    engine::DestroyImmediate(&target);
    EXPECT_FALSE(aim.targets->AutoAimTarget);
    EXPECT_EQ(aim.targets->TargetLocalOffset(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(TargetManager::Instance(), aim.targets);
    engine::DestroyImmediate(&aim.targets->GetGameObject());
    EXPECT_EQ(TargetManager::Instance(), nullptr);
}

TEST(TargetManagerState, SwitchingAutoAimIsStoredAndReadBack) {
    AimWorld aim;
    aim.targets->UseAutoAim = false;
    aim.targets->ChangeAutoAim();
    EXPECT_TRUE(aim.targets->UseAutoAim);
    EXPECT_TRUE(core::BaseProfile::ResolveValue<bool>(TargetManager::AutoAimKey, false));
    aim.targets->UseAutoAim = false;
    aim.targets->LoadAutoAim();
    EXPECT_TRUE(aim.targets->UseAutoAim);
}

}  // namespace
}  // namespace game::player::testing
