/*
 * Pushes the camera away from a blast along a line fixed when the effect starts, and shakes its
 * rotation. OnPlay sets up the spring, and OnUpdate turns its current value into an offset added
 * to the camera's position.
 */
#include "camera_controls/camera/explosion_cfx.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void ExplosionCFX::OnPlay() {
    posSpring.Setup(Mass, Distance, Strength, Damping);
    pushDirection = engine::Vector3(0);
    if (engine::Camera* cam = camera.Get())
        pushDirection = engine::Normalize(cam->GetTransform().Position() - position);
    diff = engine::Vector3(0);
}

void ExplosionCFX::OnUpdate() {
    size = Size;
    const float distance = posSpring.Calculate(engine::Time::DeltaTime());
    float f = 1;
    if (fadeState != FadeState::Full) {
        // The qualifier is needed because the float member Strength hides the base method of that
        // name.
        f = CameraEffect::Strength(distance);
        size = CameraEffect::Strength(Size);
    }
    // OnPlay zeroes diff, so a replay does not start from the previous shake.
    ShakeRotation(diff, Speed, size);
    if (engine::Camera* cam = camera.Get()) {
        engine::Transform& t = cam->GetTransform();
        t.SetPosition(t.Position() + pushDirection * (distance * f));
    }
}

}  // namespace game::camera_controls
