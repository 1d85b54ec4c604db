/*
 * Dips the camera on a spring after a fall, with the depth limited by the impact velocity. OnPlay
 * arms the frame counter and the spring, and OnUpdate pushes the spring while the counter lasts.
 */
#include "camera_controls/camera/fall.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void Fall::OnPlay() {
    frameCounter = ForceFrames;
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnUpdate() {
    // The push is counted in updates, not seconds.
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float distance = spring.Calculate(engine::Time::DeltaTime());
    const float f = fadeState == FadeState::Full ? 1 : CameraEffect::Strength(distance);
    // An ImpactVelocity of 5 allows a dip of 1; from 10 up the limit is 2, and at zero or below it
    // is 0.
    DistanceMax = 2 * engine::Clamp01(ImpactVelocity / 10);
    if (engine::Camera* cam = camera.Get()) {
        engine::Transform& t = cam->GetTransform();
        // The limit applies to positive distances only; a negative one passes min unchanged.
        t.SetPosition(t.Position() - engine::Vector3(0, 1, 0) * (std::min(distance, DistanceMax) * f));
    }
}

}  // namespace game::camera_controls
