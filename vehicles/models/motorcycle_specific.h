#pragma once

#include "engine/core/ref.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {

class MotorcicleHandsPositionController;

// A motorcycle model's record: the handlebar, the point the front wheel follows, the rider's
// arm poses and how far it leans into a curve.
class MotorcycleSpecific : public CarSpecific {
public:
    explicit MotorcycleSpecific(engine::GameObject& owner) : CarSpecific(owner) { GetOutAnimationTime = 3; }

    engine::Ref<engine::GameObject> Helm;
    engine::Ref<engine::GameObject> FrontWheelPoint;
    engine::Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 35;
};

}  // namespace game::vehicles
