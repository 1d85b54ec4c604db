/*
 * Lends a tank its turret controller while the player drives and makes it deadly to NPCs it runs
 * into. Drive attaches the controller, and GetOut and DeInit both return it, with gunControll
 * marking whether one is held. IsAbleToEnter adds an autopilot test to the common entry rules.
 */
#include "vehicles/models/drivable_tank.h"

#include "city/npc/base_status_npc.h"
#include "city/npc/driver_status.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "player/body/player.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/guns/tank_gun_controller.h"

namespace game::vehicles {

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

bool DrivableTank::IsAbleToEnter() {
    if (!DrivableVehicle::IsAbleToEnter()) return false;
    const Autopilot* pilot = GetGameObject().GetComponentInChildren<Autopilot>();
    // A tank with no autopilot is free to take; otherwise its driver must have got out or been
    // killed.
    return pilot == nullptr || pilot->DriverExit || pilot->DriverWasKilled;
}

void DrivableTank::Drive(player::Player& driver) {
    DrivableVehicle::Drive(driver);
    AttachGun(driver);
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::AttachGun(player::HitEntity& driver) {
    if (!GunController.IsSet() || gunControll) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    auto* gun = pools->GetFromPool<TankGunController>(GunController);
    if (gun == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": '" + GunController.name + "' has no TankGunController");
        return;
    }
    engine::Ref<TankGunController> attached(gun);
    // The captured Ref is checked when the event runs, so a controller already gone by then is
    // skipped.
    pools->AddBeforeReturnEvent(gun, core::PoolEvent([attached](engine::GameObject&) {
                                    if (TankGunController* g = attached.Get()) g->DeInit();
                                }));
    gun->GetTransform().SetParent(&GetTransform(), false);
    gun->GetTransform().SetLocalPosition({0, 0, 0});
    gun->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // Stored ahead of Init, which receives this tank and can then find its controller through it.
    gunControll.Reset(gun);
    gun->Init(*this, driver);
}

void DrivableTank::ReturnGun() {
    TankGunController* gun = gunControll.Get();
    // Emptied first, so GetOut followed by DeInit returns the controller once.
    gunControll.Reset();
    if (gun == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(gun);
}

void DrivableTank::OnCollisionSpecific(const engine::Collision& collision) {
    if (collision.collider == nullptr || collision.contacts.empty()) return;
    // Searches up from the collider, so touching a child part of an NPC still finds him.
    auto* npc = collision.collider->GetGameObject().GetComponentInParent<city::BaseStatusNPC>();
    if (npc == nullptr) return;
    const engine::ContactPoint& first = collision.contacts.front();
    // Each call deals the full 100 whatever the speed, placed at the first contact and credited to
    // the current driver, who may be null.
    npc->OnHit(player::DamageType::Collision, CurrentDriver.Get(), RamDamage, first.point, first.normal);
}

}  // namespace game::vehicles
