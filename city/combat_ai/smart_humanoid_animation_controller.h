#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/body/vehicle_type.h"

namespace engine {
class Animator;
}

namespace game::city {

// The animation side of a fighting NPC. (So far: the get-out-of-vehicle animation a driver
// plays when he leaves a car.)
class SmartHumanoidAnimationController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Starts the get-out animation for that vehicle kind, forced or as a corpse.
    void StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead);
    // The forced get-out pose holds the NPC in place.
    bool CantMove() const;

    engine::Ref<engine::Animator> NPCAnimator;
};

}  // namespace game::city
