#include "content/prefabs/tank.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "core/world/controlable_object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "items_shop/garage/garage_manager.h"
#include "vehicles/body/garage_sensor.h"

namespace content {
namespace {

// On the northern street by the quay, east of the respawn point: the tank in the lane along the
// quay facing east, the bay across the street from it by the block's corner.
constexpr engine::Vector3 kGarageBay{138, 0, 163.5f};
constexpr engine::Vector3 kGarageBaySize{6, 3, 5};
constexpr engine::Vector3 kParkedTank{131, 0, 171};
constexpr float kParkedTankYaw = 90;

void BuildGarage(engine::Scene&) {
    engine::GameObject& garage = engine::GameObject::Create("Garage");
    garage.GetTransform().SetPosition(kGarageBay);
    // Its own object: a respawner clears its first child as a preview of the template.
    engine::GameObject& spawn = engine::GameObject::Create("GarageRespawner");
    spawn.GetTransform().SetParent(&garage.GetTransform(), false);
    auto& respawner = spawn.AddComponentWith<game::core::ControlableObjectRespawner>(
        [](game::core::ControlableObjectRespawner& r) { r.RespawnTime = 5; });
    engine::GameObject& bay = engine::GameObject::Create("GarageBay");
    bay.GetTransform().SetParent(&garage.GetTransform(), false);
    // Out of the way of shots and the camera's line checks.
    bay.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    bay.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetIsTrigger(true);
        b.SetSize(kGarageBaySize);
        b.SetCenter({0, kGarageBaySize.y / 2, 0});
    });
    auto& sensor = bay.AddComponentWith<game::vehicles::GarageSensor>(
        [&](game::vehicles::GarageSensor& s) { s.GarageRespawner.Reset(&respawner); });
    garage.AddComponentWith<game::items_shop::GarageManager>([&](game::items_shop::GarageManager& m) {
        m.mainRespawner.Reset(&respawner);
        m.GarageSensor.Reset(&sensor);
    });
}

// A respawn point rather than a tank: the stash switches it on with its sector, so a tank stands
// there whenever the hero comes by (a vehicle outside the active sectors goes back to the pools).
void BuildParkedTank(engine::Scene&) {
    RegisterTankPrefabs(engine::World::Current());
    engine::GameObject& point = engine::GameObject::Create("ParkedTank");
    point.GetTransform().SetPosition(kParkedTank);
    point.GetTransform().SetRotation(engine::Euler(0, kParkedTankYaw, 0));
    point.AddComponentWith<game::core::ObjectRespawner>(
        [](game::core::ObjectRespawner& r) { r.ObjectPrefab = engine::Prefab{kTankTemplate}; });
}

}  // namespace

void RegisterGarageParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::City, "garage", BuildGarage);
    parts.Add(game, PartOrder::City, "parked tank", BuildParkedTank);
}

}  // namespace content
