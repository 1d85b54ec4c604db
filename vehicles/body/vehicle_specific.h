#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "vocabulary/vehicles/vehicle_list.h"

namespace engine {
class Transform;
}

namespace game::vehicles {

// The per-model record of a vehicle and its interior template: the seated poses, where the
// driver hit boxes sit, the model's size and the driving values of the city's drivers.
class VehicleSpecific : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The seated pose for the player: its own when the model has one, else the shared one.
    engine::Transform* PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton.Get() : Skeleton.Get(); }
    engine::Transform* PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton.Get() : SkeletonDead.Get();
    }

    VehicleList Name = VehicleList::None;
    engine::Ref<engine::Transform> Skeleton;
    engine::Ref<engine::Transform> SkeletonDead;
    engine::Vector3 DriverStatusPosition{0, 0, 0};
    engine::Vector3 DriverStatusRotation{0, 0, 0};
    engine::Ref<engine::Transform> PlayerOnlySkeleton;
    engine::Ref<engine::Transform> PlayerOnlyDeadSkeleton;
    // Local pose of the player's driver hit box (Euler degrees for the rotation).
    engine::Vector3 PlayerDriverStatusPosition{0, 0, 0};
    engine::Vector3 PlayerDriverStatusRotation{0, 0, 0};
    bool ShowDriverStatusesPoint = false;
    float MaxLength = 3;
    float MaxHeight = 2;
    float MaxWidth = 2.5f;
    // Entering turns the vehicle's radio on.
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;
    int32_t PullForce = 300000;
    int32_t EngineTorque = 10000;
    int32_t RotateForce = 10000;
    float BrakeTorque = 50;
    int32_t SteerMaxAngle = 60;
    engine::Vector3 ArrowPosOffset{0, 0, 0};
};

}  // namespace game::vehicles
