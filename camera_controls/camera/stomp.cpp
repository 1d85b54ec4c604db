#include "camera_controls/camera/stomp.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void Stomp::OnPlay() {
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Stomp::OnUpdate() {
    const float distance = spring.Calculate(engine::Time::DeltaTime());
    // Full strength moves by the spring's distance; the fades blend on that distance.
    const float f = fadeState == FadeState::Full ? 1 : CameraEffect::Strength(distance);
    if (engine::Camera* cam = camera.Get()) {
        engine::Transform& t = cam->GetTransform();
        t.SetPosition(t.Position() + t.Up() * (distance * f));
    }
}

}  // namespace game::camera_controls
