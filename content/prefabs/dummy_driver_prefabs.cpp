/*
 * Registers the templates of seated drivers and puts one of them into a car. The registered
 * recipes build nothing until a template is instantiated, and both dummy templates share one
 * builder, differing only in name and NPC. SeatDummyDriver registers on demand, takes a dummy from
 * the pools, attaches it to the car and only then passes it the car.
 */
#include "content/prefabs/dummy_driver_prefabs.h"

#include "city/npc/driver_status.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/prefab_parts.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/drivers/dummy_driver.h"

namespace content {

namespace {

// The model, NPC and hit box are named as prefabs here, not built, so a dummy carries no child
// objects of its own at this point.
engine::GameObject& BuildDummy(const char* name, const char* npc) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.AddComponentWith<game::vehicles::DummyDriver>([&](game::vehicles::DummyDriver& d) {
        d.DriverModel = engine::Prefab{kDriverModelTemplate};
        d.DriverNPC = engine::Prefab{npc};
        d.DriverVehStatusPrefab = engine::Prefab{kDriverHitBoxTemplate};
        d.getOutAnimationLength = 2.8f;
    });
    return g;
}

// A skeleton with a body to see through the windows; the seat poses it.
engine::GameObject& BuildModel() {
    engine::GameObject& g = engine::GameObject::Create(kDriverModelTemplate);
    BuildHumanSkeleton(g.GetTransform());
    // The path has to match the bone names BuildHumanSkeleton gives. If the chest isn't found, the
    // model is still returned, but without a mesh.
    if (engine::Transform* chest = g.GetTransform().Find("metarig/hips/spine/chest")) {
        chest->GetGameObject().AddComponentWith<engine::MeshRenderer>(
            [](engine::MeshRenderer& r) { r.mesh = "driver_body"; });
    }
    return g;
}

// The box shots through the windows hit.
engine::GameObject& BuildHitBox() {
    engine::GameObject& box = engine::GameObject::Create(kDriverHitBoxTemplate);
    box.SetLayer(LayerOf("Character"));
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.5f, 0.8f, 0.5f});
    collider.SetIsTrigger(true);
    box.AddComponent<game::city::DriverStatus>();
    return box;
}

}  // namespace

void RegisterDummyDriverPrefabs(engine::World& world) {
    // This one name stands for all four templates, so they have to be registered together: once it
    // is present, none of the others is looked at.
    if (world.prefabs.Has(kDummyDriverTemplate)) return;
    world.prefabs.Register(kDummyDriverTemplate, []() -> engine::GameObject& {
        return BuildDummy(kDummyDriverTemplate, kPedestrianTemplate);
    });
    world.prefabs.Register(kCopDummyDriverTemplate,
                           []() -> engine::GameObject& { return BuildDummy(kCopDummyDriverTemplate, kCopTemplate); });
    world.prefabs.Register(kDriverModelTemplate, []() -> engine::GameObject& { return BuildModel(); });
    world.prefabs.Register(kDriverHitBoxTemplate, []() -> engine::GameObject& { return BuildHitBox(); });
}

game::vehicles::DummyDriver* SeatDummyDriver(game::vehicles::DrivableVehicle& car, const char* dummyTemplate) {
    RegisterDummyDriverPrefabs(engine::World::Current());
    game::core::PoolManager* pools = game::core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error("SeatDummyDriver: no pools in the scene");
        return nullptr;
    }
    engine::Transform& at = car.GetTransform();
    auto* dummy =
        pools->GetFromPool<game::vehicles::DummyDriver>(engine::Prefab{dummyTemplate}, at.Position(), at.Rotation());
    // A pool that yields no dummy ends the call here, with the car untouched.
    if (dummy == nullptr) return nullptr;
    // Parent and local pose are set before InitDriver, which thus gets a dummy already attached at
    // the car's origin.
    dummy->GetTransform().SetParent(&at, false);
    dummy->GetTransform().SetLocalPosition({0, 0, 0});
    dummy->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    dummy->InitDriver(car);
    return dummy;
}

}  // namespace content
