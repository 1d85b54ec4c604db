#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace game::city {
class DriverStatus;
class HumanoidStatusNPC;
}  // namespace game::city

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;

// The seated driver of a city vehicle: a posed model with a hit box instead of a full NPC,
// which becomes a real NPC only when it leaves the seat: on its feet (taken out by the player)
// or thrown out as a ragdoll. (Seating by the traffic comes with the traffic.)
class DummyDriver : public engine::Behaviour {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000;

    using Behaviour::Behaviour;

    // A seated model is in the vehicle.
    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    // The driver gets out on his feet (pulled out when force): the NPC takes his place at the
    // vehicle's exit point and the dummy goes back to its pool.
    void InitOutOfVehicle(bool force, player::HitEntity* disturber, bool isReplaceOnRagdoll);
    // The driver is thrown out as a ragdoll pushed along direction.
    void DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                     float waterHight);
    // The driver died in the seat; the vehicle stops.
    void DriverDie();
    // The seated model and the hit box back to the pools.
    void DeInitDriver();

    engine::Prefab DriverModel;
    engine::Prefab DriverNPC;
    engine::Prefab DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    engine::Ref<city::DriverStatus> DriverStatus;
    engine::Ref<engine::GameObject> initedDriverModel;
    engine::Ref<engine::GameObject> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<city::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
    // Once, when the driver has got out on his feet.
    engine::Event<> DummyExitEvent;

private:
    engine::Routine GetOutRoutine(bool force, engine::Ref<player::HitEntity> disturber, bool isReplaceOnRagdoll);
    // An NPC for the driver from the pools, with the hit box's health; null without a template.
    city::HumanoidStatusNPC* TakeNpc();
    void ReturnSelf();
};

}  // namespace game::vehicles
