#include "vehicles/body/vehicle_status.h"

#include "camera_controls/camera/ignore_collision.h"
#include "city/npc/driver_status.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "player/world/entity_manager.h"

namespace game::vehicles {

void VehicleStatus::OnEnable() {
    Health.Setup();
    Dead = false;
    player::EntityManager::Instance().Register(this);
}

void VehicleStatus::Initialization(bool setUpHealth, bool registerInManager) {
    (void)registerInManager;
    HitEntity::Initialization(setUpHealth, true);
    Dead = false;
    if (!MainCollider) MainCollider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

player::HitEntity* VehicleStatus::GetVehicleDriver() const {
    const DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    return vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
}

void VehicleStatus::SetCameraIgnoreCollision() {
    RemoveCameraIgnoreCollision();
    ignoreCollisionsInstance.emplace_back(&GetGameObject().AddComponent<camera_controls::IgnoreCollision>());
    for (const auto& collider : AdditionalColliders) {
        if (engine::Collider* c = collider.Get()) {
            ignoreCollisionsInstance.emplace_back(&c->GetGameObject().AddComponent<camera_controls::IgnoreCollision>());
        }
    }
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    if (vehicle == nullptr) vehicle = GetGameObject().GetComponentInParent<DrivableVehicle>();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (vehicle != nullptr && pools != nullptr) {
        engine::Ref<VehicleStatus> self(this);
        pools->AddBeforeReturnEvent(vehicle, core::PoolEvent([self](engine::GameObject&) {
                                        if (VehicleStatus* status = self.Get()) status->RemoveCameraIgnoreCollision();
                                    }));
    }
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const auto& marker : ignoreCollisionsInstance) {
        if (camera_controls::IgnoreCollision* m = marker.Get()) engine::Destroy(m);
    }
    ignoreCollisionsInstance.clear();
}

}  // namespace game::vehicles
