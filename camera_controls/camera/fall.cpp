#include "camera_controls/camera/fall.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace {
float Ease(float t) {
    return t + t * t - t * t * t;
}
// Rises from a to b.
float LerpS2(float a, float b, float t) {
    const float e = Ease(t);
    return (1 - e) * a + e * b;
}
float LerpS3(float a, float b, float t) {
    const float e = Ease(t);
    return e * a + (1 - e) * b;
}
}  // namespace

void Fall::OnPlay() {
    frameCounter = ForceFrames;
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float distance = spring.Calculate(engine::Time::DeltaTime());
    float f = 1;
    if (fadeState == FadeState::FadeIn) f = LerpS3(0, distance, 1 - fadeInNormalized);
    if (fadeState == FadeState::FadeOut) f = LerpS2(distance, 0, fadeOutNormalized);
    DistanceMax = 2 * engine::Clamp01(ImpactVelocity / 10);
    if (engine::Camera* cam = camera.Get()) {
        engine::Transform& t = cam->GetTransform();
        t.SetPosition(t.Position() - engine::Vector3(0, 1, 0) * (std::min(distance, DistanceMax) * f));
    }
}

}  // namespace game::camera_controls
