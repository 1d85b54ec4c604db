#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game::vehicles {

class VehicleController;

// The rider sensor of a two-wheeler: a trigger around the rider that throws him off when it
// touches anything foreign while he rides. Switched on by the body's Drive, off by GetOut.
class BikeTrigger : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the driving brain attached to the parent vehicle right now.
    void Init();

    // The brain of the vehicle this sensor sits on, while attached.
    engine::Ref<VehicleController> controller;
    // The layer of the other sensors, which never throw a rider; -1 while the city has none.
    int collisionSensorLayerNumber = -1;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::vehicles
