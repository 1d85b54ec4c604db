#pragma once

#include "engine/core/ref.h"
#include "vehicles/drivers/autopilot.h"

namespace game::vehicles {

// The driver of a transformer car: it chases the player like a police car, and where a police
// car would drop its cops, the car turns into a hostile robot instead.
class TransformerAutopilot : public Autopilot {
public:
    using Autopilot::Autopilot;

    // A robot from the car's robot template takes the car's place and turns on the player; this
    // driver goes back to its pool. The robot keeps the car's transformer slot.
    void DropPassangers() override;
    // The robot died.
    void DropedCopKillEvent() override;
    // Stops listening for the robot's death.
    void ChangeDropedCopKillEvent() override;

    // The robot spawned from the car.
    engine::Ref<engine::GameObject> transformer;
};

}  // namespace game::vehicles
