/*
 * Supplies the base camera's hooks for big bodies: which preset to read, the offset taken from it,
 * and a reset goal straight behind the body.
 */
#include "camera_controls/camera/third_person_camera_mode_big.h"

#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/third_person_config_big.h"
#include "engine/core/game_object.h"

namespace game::camera_controls {

Config* ThirdPersonCameraModeBIG::FindPreset() const {
    return GetComponent<ThirdPersonConfigBIG>();
}

engine::Vector3 ThirdPersonCameraModeBIG::OffsetInput() const {
    const Config* preset = config.Get();
    return preset != nullptr && preset->IsVector3("TargetOffset") ? preset->GetVector3("TargetOffset")
                                                                  : engine::Vector3(0);
}

engine::Vector3 ThirdPersonCameraModeBIG::AutoResetGoal(float a, float y) {
    // Within 0.1 radians on both angles, clearing hasRotated makes AutoResetDir stop from the next
    // frame until the player turns again.
    if (std::fabs(a - rotX) < 0.1f && std::fabs(y - rotY) < 0.1f) hasRotated = false;
    return camera_angles::Direction(a, y);
}

}  // namespace game::camera_controls
