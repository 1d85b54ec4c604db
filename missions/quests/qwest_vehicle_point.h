#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

class BaseTask;

// A place to drive to: reports every entry of the player's body; its task decides and returns it.
class QwestVehiclePoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sizes the trigger sphere, when the point has one.
    void SetRadius(float triggerRadius);

    BaseTask* Task = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::missions
