#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::city {

// The brain of a civilian traffic vehicle: a pooled object the traffic manager seats in the
// car. (So far: how the car goes away.)
class TrafficDriver : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Init(std::shared_ptr<const class RoadMap> map, engine::Rigidbody* body, engine::Transform* initialPoint,
              const class RoadMapPoint* fromPoint, const class RoadMapPoint* toPoint, int line);
    void DeInit();

    // Sends the driven car back to its pool through the traffic manager, which keeps count.
    void DestroyVehicle();
};

}  // namespace game::city
