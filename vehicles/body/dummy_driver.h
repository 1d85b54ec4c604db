#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;

// A passenger model seated in a vehicle. (So far its seat and the fall out of it; the rider's
// getting in and out comes with the vehicles.)
class DummyDriver : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Only while a model sits on the seat: a pooled pedestrian takes the model's place, pose and
    // health (alarmed by the disturber when there is one) and falls as a ragdoll pushed along
    // direction × 20000; the vehicle stops; the model is taken down.
    void DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                     float waterHight);

    // A model is set up and sits on the seat.
    bool HaveDriver = false;
    bool DriverDead = false;
    // The seated model, the pedestrian template that replaces it, and the model's health.
    engine::Ref<engine::GameObject> DriverModel;
    engine::Prefab PedestrianPrefab;
    float DriverHealth = 100;
    engine::Ref<DrivableVehicle> Vehicle;
};

}  // namespace game::vehicles
