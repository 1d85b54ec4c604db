/*
 * Lays a sine offset over one angle of the camera while holding its position. OnPlay stores the
 * starting point, and OnUpdate relies on it and on the offset kept from the update before.
 */
#include "camera_controls/camera/camera_swing.h"

#include <cmath>

#include "camera_controls/camera/interpolation.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace game::camera_controls {

void CameraSwing::OnPlay() {
    diff = 0;
    if (engine::Camera* cam = camera.Get()) origPos = cam->GetTransform().Position();
}

void CameraSwing::OnUpdate() {
    engine::Camera* cam = camera.Get();
    if (cam == nullptr) return;
    engine::Transform& t = cam->GetTransform();
    size = Strength(Angle);
    // Reads the camera's present position, so it has to come before SetPosition overwrites it.
    currPos = fadeState == FadeState::FadeOut ? LerpS2(origPos, t.Position(), fadeOutNormalized) : origPos;
    const float d = size * std::sin(timeout * Speed);
    t.SetPosition(currPos);
    if (axis == Axis::Pitch) {
        engine::Vector3 angles = t.EulerAngles();
        // Only the change is added: with diff 2 and d 3 the pitch moves by 1.
        angles.x = angles.x - diff + d;
        t.SetEulerAngles(angles);
    } else {
        engine::Vector3 angles = t.LocalEulerAngles();
        angles.y = angles.y - diff + d;
        t.SetLocalEulerAngles(angles);
    }
    diff = d;
}

}  // namespace game::camera_controls
