/*
 * Runs the blend between two modes' poses by damping a stored pose toward the one the camera holds
 * on entry. The result is written back into the camera, so the goal must be read before that. The
 * smoothing time shrinks as the blend ages, which makes the pose close in faster toward the end.
 */
#include "camera_controls/camera/camera_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace {

// The angle between two rotations in degrees; rotations this close count as equal.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float dot = std::fabs(glm::dot(a, b));
    // The cut-off lies near 0.16 degrees; a larger difference fails the 0.001 test in Interpolate.
    if (dot > 0.999999f) return 0;
    return std::acos(std::min(dot, 1.0f)) * 2 * engine::Rad2Deg;
}

}  // namespace

CameraTransform::CameraTransform(const engine::Camera& camera)
    : pos(camera.GetTransform().Position()), rot(camera.GetTransform().Rotation()), fov(camera.fieldOfView) {}

bool CameraTransform::Interpolate(engine::Camera& camera, float speed, float timeMax) {
    engine::Transform& t = camera.GetTransform();
    const float dt = engine::Time::DeltaTime();
    // Uses the ratio left by the frame before; the first frame has the full smoothing time.
    const float smooth = speedRatio * speed;
    const engine::Vector3 goalPos = t.Position();
    const engine::Quaternion goalRot = t.Rotation();
    pos = engine::SmoothDamp(pos, goalPos, posVel, smooth, engine::Infinity, dt);

    const engine::Vector3 from = engine::EulerAngles(rot);
    const engine::Vector3 to = engine::EulerAngles(goalRot);
    engine::Vector3 angles;
    for (int i = 0; i < 3; ++i) {
        // Toward the camera's angle the short way round: 350 to 10 passes through 0.
        const float goal = from[i] + engine::DeltaAngle(from[i], to[i]);
        angles[i] = engine::SmoothDamp(from[i], goal, rotVel[i], smooth, engine::Infinity, dt);
    }
    // If an angle is not a number, the last rotation stays.
    if (!std::isnan(angles.x) && !std::isnan(angles.y) && !std::isnan(angles.z)) rot = engine::Euler(angles);
    // No roll.
    rot = engine::LookRotation(engine::Rotate(rot, engine::Vector3(0, 0, 1)), engine::Vector3(0, 1, 0));
    fov = engine::SmoothDamp(fov, camera.fieldOfView, fovVel, 0.05f, engine::Infinity, dt);

    const bool done = engine::SqrMagnitude(pos - goalPos) < 0.001f && AngleBetween(rot, goalRot) < 0.001f &&
                      std::fabs(fov - camera.fieldOfView) < 0.001f;
    timeout += dt;
    const float q = timeMax != 0 ? timeout / timeMax : 1;
    // With timeMax 1 and 0.25 s gone the ratio is 0.75, so a speed of 0.5 smooths over 0.375 s
    // next frame. A timeMax of 0 gives ratio 0 after the first frame.
    speedRatio = q < 0 ? 1 : 1 - engine::Clamp01(q);
    t.SetPositionAndRotation(pos, rot);
    camera.fieldOfView = fov;
    return !done;
}

}  // namespace game::camera_controls
