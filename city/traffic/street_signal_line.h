#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace game::city {

class TrafficLight;

// The barriers and lights of one way across a crossing. Authored data only: the lights run
// themselves, so its operations do nothing.
class StreetSignalLine : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void DrawColliders(bool freeForCar);
    void SetBroken();
    void SetState(bool freeForCar);

    std::vector<engine::Ref<engine::Collider>> carsColliders;
    std::vector<engine::Ref<engine::Collider>> pedestriansColliders;
    std::vector<engine::Ref<TrafficLight>> carLights;
    std::vector<engine::Ref<TrafficLight>> pedestriansLights;
};

}  // namespace game::city
