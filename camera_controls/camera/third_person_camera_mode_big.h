#pragma once

#include "camera_controls/camera/third_person_camera_mode_base.h"

namespace game::camera_controls {

// The third-person camera for big bodies, on its own preset: the offset is the preset's alone
// and the auto reset always runs, straight back behind the body.
class ThirdPersonCameraModeBIG : public ThirdPersonCameraModeBase {
public:
    using ThirdPersonCameraModeBase::ThirdPersonCameraModeBase;

    Modes2::Type Type() const override { return Modes2::Type::ThirdPersonBig; }

protected:
    Config* FindPreset() const override;
    engine::Vector3 OffsetInput() const override;
    // Back behind the body; the player's turn counts as undone once the camera is there.
    engine::Vector3 AutoResetGoal(float a, float y) override;
};

}  // namespace game::camera_controls
