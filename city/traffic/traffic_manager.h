#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::city {

class TrafficDriver;

// The traffic director of the city. (So far: how many pedestrians and vehicles it keeps
// around the player, written by the quality settings.)
class TrafficManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live traffic director, or null.
    static TrafficManager* Instance() { return engine::Instance<TrafficManager>::Get(); }

    // A traffic car that left the live sectors goes back to its pool.
    void TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver* driver);

    int MaxCountPedestrians = 8;
    int MaxCountVehicles = 10;

protected:
    void Awake() override { engine::Instance<TrafficManager>::Claim(*this); }
};

}  // namespace game::city
