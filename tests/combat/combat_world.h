#pragma once

#include <string>

#include "city/factions/factions_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"

namespace game::combat::testing {

// A small range: a camera 10 m behind a shooter of the player's side at the origin, facing +Z
// along the range, the aiming service on the camera, pools and factions.
struct CombatWorld {
    engine::World world;
    engine::Camera* camera = nullptr;
    player::TargetManager* targets = nullptr;
    player::HitEntity* shooter = nullptr;

    CombatWorld() {
        world.layers.SetName(8, "Character");
        engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 1, -10});
        camera = &eye.AddComponent<engine::Camera>();
        targets = &engine::GameObject::Create("TargetManager")
                       .AddComponentWith<player::TargetManager>([&](player::TargetManager& t) {
                           t.Camera.Reset(camera);
                           t.ShootingLayerMask = -1;
                           t.AimingLayerMask = 1 << 8;
                       });
        shooter = &Entity("Shooter", {0, 0, 0}, city::Faction::Player);
        world.Step();
    }

    // A box of 1 x 2 x 1 standing at the point, with an entity of the faction.
    player::HitEntity& Entity(const std::string& name, engine::Vector3 at, city::Faction faction) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.SetLayer(8);
        g.GetTransform().SetPosition(at);
        auto& box = g.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 2, 1});
        box.SetCenter({0, 1, 0});
        auto& entity = g.AddComponentWith<player::HitEntity>([&](player::HitEntity& e) { e.Faction = faction; });
        entity.Initialization(true, false);
        return entity;
    }

    void Seconds(float seconds) { world.Step(static_cast<int>(seconds / world.time.frameStep + 0.5)); }
};

}  // namespace game::combat::testing
