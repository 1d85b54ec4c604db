#pragma once

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// Yaw and pitch of the camera modes, in radians: yaw = atan2(x, z), pitch = atan2(y, horizontal
// length), positive looking up. Presets give pitch in degrees with the opposite sign.
namespace camera_angles {

constexpr float RadToPresetDeg = -57.29578f;
constexpr float PresetDegToRad = -0.0174533f;

inline float Yaw(engine::Vector3 d) {
    return std::atan2(d.x, d.z);
}
inline float Pitch(engine::Vector3 d) {
    return std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
}
// The viewing direction of a yaw and pitch.
inline engine::Vector3 Direction(float rotX, float rotY) {
    return {std::sin(rotX) * std::cos(rotY), std::sin(rotY), std::cos(rotX) * std::cos(rotY)};
}
// The vector on the horizontal plane, normalised (zero when its length is 1e-5 or less).
inline engine::Vector3 Flat(engine::Vector3 v) {
    return engine::Normalize(engine::Vector3(v.x, 0, v.z));
}
// Holds the pitch inside the preset's limits (degrees, positive looking down): a pitch beyond a
// limit lands exactly on it.
inline float ClampPitch(float rotY, float maxDeg, float minDeg) {
    const float deg = rotY * RadToPresetDeg;
    if (deg > maxDeg) return maxDeg * PresetDegToRad;
    if (deg < minDeg) return minDeg * PresetDegToRad;
    return rotY;
}

// The dead zone around the target point: an ellipse with half-axes dz.x along the camera's
// right and dz.y along its forward. True, with the point that leaves the filtered target on the
// ellipse's edge, once the filtered target has left it.
inline bool DeadZoneGoal(engine::Vector3 targetPos, engine::Vector3 filtered, engine::Vector2 dz,
                         const engine::Transform& camera, engine::Vector3& goal) {
    const engine::Vector3 diff = filtered - targetPos;
    const float len = engine::Magnitude(diff);
    if (len <= dz.x && len <= dz.y) return false;
    const engine::Vector3 local = camera.InverseTransformDirection(diff / len);
    const float a = std::atan2(local.x, local.z);
    const float r =
        std::sqrt((dz.x * std::sin(a)) * (dz.x * std::sin(a)) + (dz.y * std::cos(a)) * (dz.y * std::cos(a)));
    if (len <= r) return false;
    goal = targetPos + diff / len * (len - r);
    return true;
}

}  // namespace camera_angles
}  // namespace game::camera_controls
