#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace content {

// Keeps a vehicle parked at a spot of the city: vehicles outside the active sectors go back to
// their pools, so the spot takes one out again whenever its sector is active and its vehicle
// is gone. A vehicle ridden away stays where it was left while it is in the world.
class ParkingSpot : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::string vehicleTemplate;
    engine::Vector3 position{0, 0, 0};
    float yaw = 0;
    engine::Ref<engine::GameObject> parked;

protected:
    void Update() override;

private:
    float checkTimer = 0;
};

}  // namespace content
