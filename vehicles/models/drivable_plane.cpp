/*
 * Lends a plane its gun controller for the length of a flight. Drive takes one from the pools
 * after the common drive, and GetOut and DeInit each give it back through ReturnGun. The
 * gunControllerLocal reference is the shared state that keeps this to one gun at a time.
 */
#include "vehicles/models/drivable_plane.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "player/body/player.h"
#include "vehicles/guns/plane_gun_controller.h"
#include "vehicles/models/plane_controller.h"

namespace game::vehicles {

void DrivablePlane::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivablePlane::Drive(player::Player& driver) {
    DrivableVehicle::Drive(driver);
    StopAllRoutines();
    AttachGun(driver);
}

void DrivablePlane::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

bool DrivablePlane::IsGrounded() const {
    // A missing controller and one of another kind both cast to null and count as grounded.
    const auto* model = dynamic_cast<const PlaneController*>(controller.Get());
    return model == nullptr || model->IsGrounded();
}

void DrivablePlane::AttachGun(player::Player& driver) {
    // An unset template means a plane without guns, which is no error; a gun already attached is
    // kept.
    if (!GunController.IsSet() || gunControllerLocal) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    auto* gun = pools->GetFromPool<PlaneGunController>(GunController);
    if (gun == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": '" + GunController.name + "' has no PlaneGunController");
        return;
    }
    engine::Ref<PlaneGunController> attached(gun);
    // The gun's DeInit hangs on its return to the pools, so it runs there without ReturnGun
    // calling it.
    pools->AddBeforeReturnEvent(gun, core::PoolEvent([attached](engine::GameObject&) {
                                    if (PlaneGunController* g = attached.Get()) g->DeInit();
                                }));
    gun->GetTransform().SetParent(&GetTransform(), false);
    gun->GetTransform().SetLocalPosition({0, 0, 0});
    gun->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    gunControllerLocal.Reset(gun);
    gun->Init(*this, driver);
}

void DrivablePlane::ReturnGun() {
    PlaneGunController* gun = gunControllerLocal.Get();
    // Emptied before the return, so a second call finds nothing to give back.
    gunControllerLocal.Reset();
    if (gun == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(gun);
}

}  // namespace game::vehicles
