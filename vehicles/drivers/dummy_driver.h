#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::city {
class DriverStatus;
class HumanoidStatusNPC;
class SmartHumanoidController;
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
    // What the get-out holds from its start to its end.
    struct ClimbingOut {
        engine::Ref<city::SmartHumanoidController> smart;
        // The NPC's solid colliders, triggers while it passes through the car.
        std::vector<engine::Ref<engine::Collider>> solidColliders;
        engine::Ref<engine::Rigidbody> npcBody;
        // The brain's own object, switched off while the body climbs out.
        engine::Ref<engine::GameObject> brain;
    };
    // The two bodies pushed as the ragdoll falls backwards out of the seat.
    struct FallingBody {
        engine::Ref<engine::Rigidbody> hips;
        engine::Ref<engine::Rigidbody> spine;
    };

    engine::Routine GetOutRoutine(bool force, engine::Ref<player::HitEntity> disturber, bool isReplaceOnRagdoll);
    // The steps of the get-out, in their order.
    // The NPC from the pools at the seat, counted, passing through the car with its brain paused.
    void StartClimbingOut(bool force, ClimbingOut& out);
    // The NPC at the car's exit point and the seated model back; the length of the get-out.
    float PlaceAtExit(bool force, const ClimbingOut& out);
    // The brain and the gun back, the body solid again and out in the street.
    void EndClimbingOut(city::HumanoidStatusNPC& status, const ClimbingOut& out);
    static FallingBody FallingBodyOf(city::HumanoidStatusNPC* status);
    // One physics step's push backwards out of the car.
    void PushBackwards(const FallingBody& fall);
    // The NPC goes for whoever disturbed him; pulling him out is a crime of the player's.
    void TurnOnDisturber(bool force, player::HitEntity* who, const ClimbingOut& out);
    // The exit is reported, the car stops and the dummy goes back.
    void FinishGetOut();
    // An NPC for the driver from the pools at the seat, with the hit box's health; null without
    // a template or with its pool full.
    city::HumanoidStatusNPC* TakeNpc();
    // Counts the NPC as a pedestrian and frees the slot when it goes back (only then).
    void TakePedestrianSlot(city::HumanoidStatusNPC& npc);
    void ReturnSelf();
};

}  // namespace game::vehicles
