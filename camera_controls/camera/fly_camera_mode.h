#pragma once

#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/input/position_filter.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The camera of gliding and rope flight: a chase camera at a fixed 5 m from its aim point that
// lines itself up with the flight.
class FlyCameraMode : public CameraMode {
public:
    static constexpr float FixedDistance = 5;

    using CameraMode::CameraMode;

    Modes2::Type Type() const override { return Modes2::Type::Fly; }
    // The preset loads its defaults again on every activation.
    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    bool LerpFromLastPos = true;
    bool dbgRing = false;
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
    PositionFilter targetFilter{10, 1};
    PositionFilter velocityFilter{10, 1};
    bool autoCameraVelocityTurn = false;
    // Degrees per second.
    float autoRotSpeed = 0;

private:
    engine::Vector3 GetOffsetPos() const;
    // The pitch of the flight path, as the preset's angles count it.
    float FlightPitch() const;
    void AutoResetStep(float dt);
};

}  // namespace game::camera_controls
