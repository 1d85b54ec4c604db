/*
 * Supplies the third-person parts of a camera mode: its preset, its target offset, when the view
 * resets by itself and toward which direction. Stick input steers the reset goal, and a temporary
 * target offset can be swapped in and back out.
 */
#include "camera_controls/camera/third_person_camera_mode.h"

#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/third_person_config.h"
#include "combat/heroes/player_setuper_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/math/mathf.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::camera_controls {

Config* ThirdPersonCameraMode::FindPreset() const {
    return GetComponent<ThirdPersonConfig>();
}

engine::Vector3 ThirdPersonCameraMode::OffsetInput() const {
    const Config* preset = config.Get();
    // Without a TargetOffset vector in the preset the result is zero, and the runtime targetOffset
    // is ignored too.
    if (preset == nullptr || !preset->IsVector3("TargetOffset")) return engine::Vector3(0);
    return preset->GetVector3("TargetOffset") + targetOffset;
}

void ThirdPersonCameraMode::UpdateAutoResetSwitch() {
    const engine::Vector2 move = MoveInput();
    bool climbing = false;
    // The manager's own claim, without a search of the scene each frame when there is none.
    if (const player::PlayerManager* players = player::PlayerManager::InstanceOrNull()) {
        if (const combat::PlayerSetuperHelper* record = players->playerSetupHelper.Get()) {
            if (const player::AnimationController* controller = record->AnimationController.Get())
                climbing = controller->IsWallClimbing();
        }
    }
    // Both are needed: a stick that is really moved (longer than 1e-5, compared squared) and a
    // hero on a wall.
    AutoReset = engine::SqrMagnitude(move) >= 1e-10f && climbing;
}

engine::Vector3 ThirdPersonCameraMode::AutoResetGoal(float a, float y) {
    const engine::Vector3 goal = camera_angles::Direction(a, y);
    // The stick's offset is added to the direction without normalizing, so the goal's length can
    // differ from 1.
    return goal + ConvertToDir(goal);
}

// Maps the stick to a sideways and vertical offset on the world axis most nearly across d. With a
// stick of (0.5, 0.2), d = (0, 0, 1) gives (0.5, 0.2, 0) and d = (1, 0, 0) gives (0, 0.2, -0.5).
engine::Vector3 ThirdPersonCameraMode::ConvertToDir(engine::Vector3 d) const {
    const engine::Vector3 m = MoveStick();
    // A steeply tilted direction, up or down, gets an extra upward push of 0.4.
    const float my = std::fabs(d.y) > 0.5f ? m.y + 0.4f : m.y;
    if (std::fabs(d.x) < 0.5f) {
        const float s = d.z >= 0 ? 1.0f : -1.0f;
        return {s * m.x, my, 0};
    }
    const float s = d.x >= 0 ? -1.0f : 1.0f;
    return {0, my, s * m.x};
}

void ThirdPersonCameraMode::SetRotation(float rx, float ry) {
    rotX = rx;
    rotY = ry;
    activateTimeout = 0;
    // The angles are stored even when the camera, target or preset is not set; only the direction
    // update is skipped.
    if (cameraTransform && Target && config) UpdateDir();
}

void ThirdPersonCameraMode::SetTargetOffset() {
    // Only one earlier offset is kept, so calls must alternate with ResetTargetOffset: a second
    // call in a row would save the temporary offset as the old one.
    oldTargetOffset = targetOffset;
    targetOffset = {-50, 20, -100};
}

void ThirdPersonCameraMode::ResetTargetOffset() {
    targetOffset = oldTargetOffset;
    oldTargetOffset = engine::Vector3(0);
}

}  // namespace game::camera_controls
