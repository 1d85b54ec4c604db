#pragma once

#include "engine/core/ref.h"
#include "vehicles/body/vehicle_specific.h"

namespace engine {
class Animator;
}

namespace game::vehicles {

// A helicopter model's record: the cabin that opens for getting in and out, and how long
// getting out takes before the flight model lets the body go.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    using VehicleSpecific::VehicleSpecific;

    engine::Ref<engine::Animator> CabinAnimator;
    // At least the 2.7 s of an airborne jump-out, which the evacuation tilt waits for.
    float GetOutAnimationTime = 3;
};

}  // namespace game::vehicles
