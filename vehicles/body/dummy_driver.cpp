/*
 * Swaps a vehicle's seated model for a pooled pedestrian. The model's transform is read first,
 * then the pedestrian receives health and, given a disturber, a controller, an alarm and a target;
 * it becomes a ragdoll last. Stopping the vehicle and hiding the model follow even if no
 * pedestrian could be taken.
 */
#include "vehicles/body/dummy_driver.h"

#include <algorithm>

#include "city/npc/base_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/smart_humanoid_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

void DummyDriver::DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    (void)isOnWater;
    (void)waterHight;
    engine::GameObject* model = DriverModel.Get();
    if (!HaveDriver || model == nullptr || !model->ActiveInHierarchy()) return;
    const engine::Vector3 at = model->GetTransform().Position();
    const engine::Quaternion pose = model->GetTransform().Rotation();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools != nullptr && PedestrianPrefab.IsSet()) {
        engine::GameObject& npc = pools->GetFromPool(PedestrianPrefab, at, pose);
        if (auto* status = npc.GetComponentInChildren<city::HumanoidStatusNPC>(true)) {
            // The model's health carries over, capped at the pedestrian's maximum: 100 against a
            // maximum of 60 gives 60, while 40 stays 40.
            status->Health.Current = std::min(DriverHealth, status->Health.Max);
            if (disturber != nullptr) {
                if (city::BaseNPC* body = status->BaseNPC.Get()) {
                    auto* smart = dynamic_cast<city::SmartHumanoidController*>(
                        body->ChangeController(city::NPCControllerType::Smart));
                    status->OnStatusAlarm(disturber);
                    // The cast gives null when the new controller is of another type; then only
                    // the alarm is raised.
                    if (smart != nullptr) smart->AddTarget(disturber, false);
                }
            }
            status->ReplaceOnRagdoll(canWakeUp, direction * 20000.0f);
        }
    }
    if (DrivableVehicle* vehicle = Vehicle.Get()) vehicle->StopVehicle();
    model->SetActive(false);
    // With the flag cleared, a second call returns at the guard above.
    HaveDriver = false;
}

}  // namespace game::vehicles
