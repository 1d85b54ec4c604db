#pragma once

#include "camera_controls/camera/third_person_camera_mode_base.h"

namespace game::camera_controls {

// The camera that follows the hero on foot, climbing, swimming and flying.
class ThirdPersonCameraMode : public ThirdPersonCameraModeBase {
public:
    using ThirdPersonCameraModeBase::ThirdPersonCameraModeBase;

    Modes2::Type Type() const override { return Modes2::Type::ThirdPerson; }

    // For scene bindings (the mode itself never calls these).
    // Yaw and pitch at once, without the snap behind the target.
    void SetRotation(float rx, float ry);
    // Saves the offset and sets the cargo plane's view offset; a second call loses the save.
    void SetTargetOffset();
    void ResetTargetOffset();
    // The mode stops reading input and placing the camera while on.
    void OnReviewInPlane(bool isOn) { disableInput = isOn; }

    // Added to the camera's position (the cargo-plane sequence writes it).
    engine::Vector3 DisOnPlane{0, 0, 0};
    engine::Vector3 oldTargetOffset{0, 0, 0};

protected:
    Config* FindPreset() const override;
    engine::Vector3 OffsetInput() const override;
    // The auto reset runs only while the hero climbs a wall with the stick moved.
    void UpdateAutoResetSwitch() override;
    engine::Vector3 CameraDisplacement() const override { return DisOnPlane; }
    // Behind the target, shifted along the wall by the move stick.
    engine::Vector3 AutoResetGoal(float a, float y) override;
    engine::Vector3 ConvertToDir(engine::Vector3 d) const;
};

}  // namespace game::camera_controls
