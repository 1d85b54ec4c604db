#pragma once

#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/input/position_filter.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The chase camera of every vehicle: behind the vehicle, pulled back with speed, swinging
// behind the direction of travel when the camera pad is left alone. The whole camera is worked
// out in the physics step and shown, filtered, after all updates.
class VehicleCameraMode : public CameraMode {
public:
    using CameraMode::CameraMode;

    Modes2::Type Type() const override { return Modes2::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    // Snaps behind the vehicle; the camera's local pose is cleared.
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    bool LerpFromLastPos = true;
    bool dbgRing = false;
    int filterCount = 2;
    float filterCoef = 0;
    bool rotationInput = false;
    float rotationInputTimeout = 0;
    float rotX = 0;
    float rotY = 0;
    engine::Vector3 targetVelocity{0, 0, 0};
    float collisionDistance = 0;
    float rollbackDistance = 0;
    float currCollisionTargetDist = 0;
    float collisionTargetDist = 0;
    float collisionTargetVelocity = 0;
    engine::Vector3 targetPos{0, 0, 0};
    engine::Vector3 lastTargetPos{0, 0, 0};
    engine::Vector3 springVelocity{0, 0, 0};
    float activateTimeout = 0;
    float resetTimeout = 0;
    PositionFilter camPositionFilter{2, 0};
    PositionFilter camDirectionFilter{2, 0};
    PositionFilter targetFilter{2, 0};
    PositionFilter velocityFilter{2, 0};
    bool autoCameraVelocityTurn = false;
    // Degrees per second.
    float autoRotSpeed = 0;

private:
    // The aim point's offset: it turns with the vehicle.
    engine::Vector3 GetOffsetPos() const;
    void AutoResetStep(float dt);
};

}  // namespace game::camera_controls
