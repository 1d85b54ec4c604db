#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A swing of the camera to and fro about one axis, Angle degrees at full strength at Speed; the
// camera stays at the point where it started until the fade-out hands it back to its mode. The
// nod and the head shake are this one effect on their own axis.
class CameraSwing : public CameraEffect {
public:
    // The angle it swings: the pitch of the world rotation, or the yaw of the local one.
    enum class Axis { Pitch, LocalYaw };

    CameraSwing(engine::GameObject& owner, Axis axis) : CameraEffect(owner), axis(axis) {}

    void OnPlay() override;
    void OnUpdate() override;

    float Angle = 1;
    float Speed = 10;
    float diff = 0;
    float size = 0;
    engine::Vector3 origPos{0, 0, 0};
    engine::Vector3 currPos{0, 0, 0};

private:
    Axis axis;
};

}  // namespace game::camera_controls
