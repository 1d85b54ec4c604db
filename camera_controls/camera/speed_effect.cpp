/*
 * Each frame Update reads the player's squared speed and passes it to Apply, which hides the
 * streaks or places them by that speed. Start must have squared the two speed limits first, since
 * all comparisons are made on squares and need no square root.
 */
#include "camera_controls/camera/speed_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/math/mathf.h"
#include "engine/math/rng.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::camera_controls {

// The squares are taken once, so changing either velocity later has no effect until this runs
// again.
void SpeedEffect::Start() {
    sqrVelocityForMaxEffect = velocityForMaxEffect * velocityForMaxEffect;
    sqrVelocityForEnableEffect = velocityForEnableEffect * velocityForEnableEffect;
}

// The state is compared first, so the root and the camera are touched only when it changes; either
// reference may be empty.
void SpeedEffect::Show(bool shown) {
    engine::GameObject* root = linesRoot.Get();
    if (root != nullptr && root->ActiveSelf() != shown) root->SetActive(shown);
    engine::Camera* camera = speedLinesCamera.Get();
    if (camera != nullptr && camera->Enabled() != shown) camera->SetEnabled(shown);
}

void SpeedEffect::Update() {
    player::PlayerManager* players = player::PlayerManager::InstanceOrNull();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    const engine::Rigidbody* rigidbody = body != nullptr ? body->GetComponent<engine::Rigidbody>() : nullptr;
    // Without a player or a rigidbody the speed counts as 0, which hides the lines as long as the
    // enabling limit is not negative.
    Apply(rigidbody != nullptr ? engine::SqrMagnitude(rigidbody->Velocity()) : 0,
          body != nullptr && body->GetGameObject().ActiveInHierarchy());
}

void SpeedEffect::Apply(float sqrSpeed, bool playerActive) {
    sqrPlayerVelocity = sqrSpeed;
    // The limit itself still hides: with the default 5, exactly 5 m/s shows nothing.
    if (!playerActive || sqrPlayerVelocity <= sqrVelocityForEnableEffect) {
        Show(false);
        return;
    }
    Show(true);
    const float range = sqrVelocityForMaxEffect - sqrVelocityForEnableEffect;
    const float clamped = engine::Clamp(sqrPlayerVelocity, sqrVelocityForEnableEffect, sqrVelocityForMaxEffect);
    // The blend is linear in squared speed. With the defaults, 10 m/s gives (100 - 25) / 375 = 0.2
    // and a root z of -8 + 0.2 * 4 = -7.2. Equal limits leave no range to divide by and give the
    // full effect.
    const float k = range > 0 ? engine::Clamp01((clamped - sqrVelocityForEnableEffect) / range) : 1;
    if (engine::GameObject* root = linesRoot.Get()) {
        engine::Transform& t = root->GetTransform();
        engine::Vector3 position = t.LocalPosition();
        position.z = minZPos + k * (maxZPos - minZPos);
        t.SetLocalPosition(position);
        engine::Vector3 angles = t.LocalEulerAngles();
        // The roll is replaced each frame, not added to, so it stays within deltaRot of zero.
        angles.z = engine::Rng::Range(-deltaRot, deltaRot);
        t.SetLocalEulerAngles(angles);
    }
    for (const engine::Ref<engine::GameObject>& line : lines) {
        if (engine::GameObject* object = line.Get()) {
            engine::Transform& t = object->GetTransform();
            engine::Vector3 position = t.LocalPosition();
            // The jitter starts from the fixed lineLocalZPos, so the lines do not drift away over
            // time.
            position.z = lineLocalZPos + engine::Rng::Range(-deltaZ, deltaZ);
            t.SetLocalPosition(position);
        }
    }
}

}  // namespace game::camera_controls
