#pragma once

#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/input/position_filter.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// What the two third-person cameras share: the camera that follows a body on foot, climbing,
// swimming and flying. The player turns it with the camera pad; it swings behind lateral
// motion, keeps a distance that shrinks when walls come between camera and body, eases the pitch
// back to a default while the body runs, turns toward the wall while climbing and pulls toward
// the auto-aim target while aiming. The two kinds differ in a few hooks.
class ThirdPersonCameraModeBase : public CameraMode {
public:
    using CameraMode::CameraMode;

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    float AutoResetTimeout = 1;
    float AutoResetSpeed = 1;
    bool AutoReset = true;
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0;
    bool hasRotated = false;
    float rotX = 0;
    float rotY = 0;
    float targetVelocity = 0;
    float collisionDistance = 0;
    float currCollisionTargetDist = 0;
    float collisionTargetDist = 0;
    float collisionTargetVelocity = 0;
    engine::Vector3 targetPos{0, 0, 0};
    engine::Vector3 lastTargetPos{0, 0, 0};
    engine::Vector3 springVelocity{0, 0, 0};
    float activateTimeout = 0;
    float resetTimeout = 0;
    PositionFilter targetFilter{10, 1};
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;

protected:
    // The kind's preset on this object.
    virtual Config* FindPreset() const = 0;
    // The aim point's offset in the camera's flattened axes (x right, y up, z forward).
    virtual engine::Vector3 OffsetInput() const = 0;
    // The auto reset's switch for this frame (the normal camera recomputes it).
    virtual void UpdateAutoResetSwitch() {}
    // Added to the camera's position last.
    virtual engine::Vector3 CameraDisplacement() const { return engine::Vector3(0); }
    // The auto reset's goal direction from the target's yaw a and the default pitch y.
    virtual engine::Vector3 AutoResetGoal(float a, float y) = 0;

    // The aim point's offset in world space.
    engine::Vector3 GetOffsetPos() const;
    // The move stick, normalised (zero at rest).
    engine::Vector3 MoveStick() const;
    engine::Vector2 MoveInput() const;

    // The direction step: the snap behind the target, the auto reset, the camera placed.
    void UpdateDir();

private:
    void CollisionStep();
    void RotateCamera(engine::Vector2 v);
    void UpdateFollow();
    void UpdateDistance();
    void UpdateYRotation();
    void UpdateAutoAim();
    void AutoResetDir(engine::Vector3& dir);
};

}  // namespace game::camera_controls
