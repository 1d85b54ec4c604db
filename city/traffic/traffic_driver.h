#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// The brain of a civilian traffic vehicle: a pooled object the traffic manager seats in the
// car. (So far: how the car goes away.)
class TrafficDriver : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sends the driven car back to its pool through the traffic manager, which keeps count.
    void DestroyVehicle();
};

}  // namespace game::city
