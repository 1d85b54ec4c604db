#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Transform;
}

namespace game::city {
class DriverStatus;
class HumanoidStatusNPC;
}  // namespace game::city

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;

// The seated driver of a city vehicle: a posed model with a hit box at its hips instead of a
// full NPC, which becomes a real NPC only when it leaves the seat: thrown out as a ragdoll, or
// on its feet (pulled out by the player, or a police officer stepping out). A driver shot in
// the seat slumps there until the car is taken or returned.
class DummyDriver : public engine::Behaviour {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000;

    using Behaviour::Behaviour;

    // A seated model is in the vehicle.
    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    city::HumanoidStatusNPC* InitedStatusNPC() const { return initedStatusNpc.Get(); }

    // Seats the driver in the car (the dummy already parented to it): the model in the seated
    // pose, the hit box at its hips, registered as the car's driver.
    void InitDriver(DrivableVehicle& vehicle);
    // The driver is thrown out as a ragdoll pushed along direction (× DropForce).
    void DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                     float waterHight);
    // The driver gets out on his feet (pulled out when force): the NPC plays the get-out at the
    // car's exit point, then the dummy goes back to its pool.
    void InitOutOfVehicle(bool force, player::HitEntity* disturber, bool isReplaceOnRagdoll);
    // The driver died in the seat: the dead pose, the car stops.
    void DriverDie();
    // The seated model and the hit box back to the pools.
    void DeInitDriver();
    // The car's traffic driver back to its pool.
    void DeInitTrafficDriver();
    // Copies the local poses of ideal onto model and its same-named descendants.
    static void CopyTransformRecurse(engine::Transform* ideal, engine::GameObject* model);

    engine::Prefab DriverModel;
    engine::Prefab DriverNPC;
    engine::Prefab DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    engine::Ref<city::DriverStatus> DriverStatus;
    engine::Ref<engine::Transform> driverIdeal;
    engine::Ref<engine::GameObject> initedDriverModel;
    engine::Ref<engine::GameObject> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<city::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
    // Once, when the driver has got out on his feet.
    engine::Event<> DummyExitEvent;

private:
    engine::Routine GetOutRoutine(bool force, engine::Ref<player::HitEntity> disturber, bool isReplaceOnRagdoll);
    // An NPC for the driver from the pools at the seat, with the hit box's health; null without
    // a template or with its pool full.
    city::HumanoidStatusNPC* TakeNpc();
    // Counts the NPC as a pedestrian and frees the slot when it goes back (only then).
    void TakePedestrianSlot(city::HumanoidStatusNPC& npc);
    void ReturnSelf();
};

}  // namespace game::vehicles
