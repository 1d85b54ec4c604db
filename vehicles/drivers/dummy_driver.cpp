#include "vehicles/drivers/dummy_driver.h"

#include "city/factions/faction.h"
#include "city/npc/base_npc.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::vehicles {

city::HumanoidStatusNPC* DummyDriver::TakeNpc() {
    core::PoolManager* pools = core::PoolManager::Instance();
    engine::GameObject* seated = initedDriverModel.Get();
    if (pools == nullptr || !DriverNPC.IsSet() || seated == nullptr) return nullptr;
    engine::Transform& seat = seated->GetTransform();
    engine::GameObject& npc = pools->GetFromPool(DriverNPC, seat.Position(), seat.Rotation());
    auto* status = npc.GetComponentInChildren<city::HumanoidStatusNPC>(true);
    if (status != nullptr) {
        if (const city::DriverStatus* box = DriverStatus.Get()) status->Health.Current = box->Health.Current;
    }
    return status;
}

void DummyDriver::InitOutOfVehicle(bool force, player::HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!HaveDriver() || !driverOnVehicle) return;
    StartRoutine(GetOutRoutine(force, engine::Ref<player::HitEntity>(disturber), isReplaceOnRagdoll));
}

engine::Routine DummyDriver::GetOutRoutine(bool force, engine::Ref<player::HitEntity> disturber,
                                           bool isReplaceOnRagdoll) {
    driverOnVehicle = false;
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    if (vehicle != nullptr && !vehicle->CurrentDriver) {
        if (VehicleStatus* status = vehicle->GetVehicleStatus()) status->Faction = city::Faction::NoneFaction;
    }
    city::HumanoidStatusNPC* status = TakeNpc();
    initedStatusNpc.Reset(status);
    city::BaseNPC* npc = status != nullptr ? status->BaseNPC.Get() : nullptr;
    if (npc != nullptr) npc->ChangeController(city::NPCControllerType::Smart);
    co_await engine::WaitForEndOfFrame{};

    vehicle = localDrivableVehicle.Get();
    status = initedStatusNpc.Get();
    if (vehicle != nullptr && status != nullptr) {
        const size_t exit = force ? 2 : (DriverDead ? 4 : 0);
        const auto& points = vehicle->VehiclePoints.EnterFromPositions;
        if (exit < points.size() && points[exit]) {
            status->GetTransform().SetPositionAndRotation(points[exit]->Position(), points[exit]->Rotation());
        }
    }
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(initedDriverModel.Get());
    initedDriverModel.Reset();
    const float wait = DriverDead ? CorpseFallAnimationLength : (force ? 3.0f : getOutAnimationLength);
    co_await engine::WaitForSeconds{wait};

    status = initedStatusNpc.Get();
    if (status != nullptr) {
        if (DriverDead) {
            status->ReplaceOnRagdoll(false, engine::Vector3(0, 0, 0));
        } else {
            if (city::BaseNPC* body = status->BaseNPC.Get())
                body->QuietControllerType = city::NPCControllerType::Pedestrian;
            if (isReplaceOnRagdoll) {
                status->ReplaceOnRagdoll(true, (GetTransform().Up() * 0.05f - GetTransform().Forward()) * 1400.0f);
            } else {
                engine::Transform& t = status->GetTransform();
                t.SetRotation(engine::Euler(0, t.EulerAngles().y, 0));
            }
        }
        if (player::HitEntity* who = disturber.Get()) status->OnStatusAlarm(who);
    }
    DummyExitEvent.Invoke();
    DummyExitEvent.Clear();
    if (DrivableVehicle* car = localDrivableVehicle.Get()) car->StopVehicle();
    DeInitDriver();
    ReturnSelf();
}

void DummyDriver::DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver() || !driverOnVehicle) return;
    city::HumanoidStatusNPC* status = TakeNpc();
    if (status != nullptr) {
        if (city::BaseNPC* npc = status->BaseNPC.Get()) {
            npc->QuietControllerType = city::NPCControllerType::Pedestrian;
            if (disturber != nullptr) npc->ChangeController(city::NPCControllerType::Smart);
        }
        if (disturber != nullptr) status->OnStatusAlarm(disturber);
        status->IsInWater = isOnWater;
        (void)waterHight;
        status->ReplaceOnRagdoll(canWakeUp, direction * DropForce);
    }
    if (DrivableVehicle* car = localDrivableVehicle.Get()) car->StopVehicle();
    DeInitDriver();
    ReturnSelf();
}

void DummyDriver::DriverDie() {
    DriverDead = true;
    if (DrivableVehicle* car = localDrivableVehicle.Get()) car->StopVehicle();
}

void DummyDriver::DeInitDriver() {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (initedDriverModel) {
        if (pools != nullptr) pools->ReturnToPool(initedDriverModel.Get());
        initedDriverModel.Reset();
        initedStatusNpc.Reset();
    }
    if (driverStatusGO) {
        if (pools != nullptr) pools->ReturnToPool(driverStatusGO.Get());
        driverStatusGO.Reset();
    }
}

void DummyDriver::ReturnSelf() {
    driverOnVehicle = false;
    if (DrivableVehicle* car = localDrivableVehicle.Get()) {
        if (car->DummyDriver.Get() == this) car->DummyDriver.Reset();
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools != nullptr && pools->IsTaken(&GetGameObject())) {
        pools->ReturnToPool(&GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game::vehicles
