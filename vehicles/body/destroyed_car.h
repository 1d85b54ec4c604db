#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"

namespace engine {
class Rigidbody;
}

namespace game::vehicles {

// The wreck a destroyed vehicle leaves: its loose wheels fly off sideways and are put back in
// place before the wreck goes back to the pools.
class DestroyedCar : public engine::Behaviour {
public:
    struct StartedTranform {
        engine::Ref<engine::GameObject> Object;
        engine::Vector3 LocalPosition{0, 0, 0};
        engine::Quaternion LocalRotation{1, 0, 0, 0};
    };

    using Behaviour::Behaviour;

    // Throws the wheels off (their places noted the first time).
    void Init();
    // After the delay the wheels go back and the wreck returns to the pools.
    void DeInitWithDelay(float delay);

    std::vector<engine::Ref<engine::Rigidbody>> LeftWheels;
    std::vector<engine::Ref<engine::Rigidbody>> RightWheels;
    float WheelPushStrength = 10;
    std::vector<StartedTranform> startedTranforms;

private:
    engine::Routine DeInitRoutine(float delay);
};

}  // namespace game::vehicles
