/*
 * Shakes the camera by random offsets while the pointer is held. Initialize only records the pose
 * and clears the recoil; Update applies the kicks and then lets currentRecoil decay, held or not.
 */
#include "minigame/player/camera_recoil.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "minigame/player/primary_pointer.h"

namespace game::minigame {

void CameraRecoil::Initialize() {
    initialPosition = GetTransform().LocalPosition();
    initialRotation = GetTransform().LocalRotation();
    currentRecoil = 0;
}

void CameraRecoil::Update() {
    engine::Transform& t = GetTransform();
    if (PrimaryPointer::Held()) {
        // One held frame is enough to reach the cap: with maxRecoil 0.1, 0 + 0.1 gives 0.1, so the
        // offsets are drawn between -0.1 and 0.1. They add to the present pose, so they build up
        // over frames.
        currentRecoil = std::min(currentRecoil + maxRecoil, maxRecoil);
        engine::Random& random = engine::World::Current().random;
        const float r1 = random.Range(-maxRecoil, currentRecoil);
        const float r2 = random.Range(-maxRecoil, currentRecoil);
        const float r3 = random.Range(-maxRecoil, currentRecoil);
        t.SetLocalPosition(t.LocalPosition() - (engine::Vector3(1, 0, 0) * r1 + engine::Vector3(0, 1, 0) * r2));
        engine::Vector3 euler = t.LocalEulerAngles();
        euler.x -= r3 * 0.5f;
        t.SetLocalEulerAngles(euler);
    }
    currentRecoil = std::clamp(currentRecoil - engine::Time::DeltaTime() * decreaseSpeed, 0.0f, maxRecoil);
}

}  // namespace game::minigame
