/*
 * Keeps a ragdoll's hips near a given water height. Init has to supply the hips and the height
 * first; until then FixedUpdate does nothing. After that a physics step adds lift, limits sideways
 * drift, removes spin about the vertical axis and eases the hips toward the surface. The ragdoll
 * goes back to its pool once OnPlayerSignline fails for the hips or there is no player manager.
 */
#include "city/npc/ragdoll_drowning.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/player_manager.h"

namespace game::city {

void RagdollDrowning::Init(engine::Transform& hipsBone, float hight) {
    isInit = true;
    waterHight = hight;
    hips.Reset(hipsBone.GetGameObject().GetComponent<engine::Rigidbody>());
    if (engine::Rigidbody* body = hips.Get()) body->SetVelocity({0, 0, 0});
}

void RagdollDrowning::FixedUpdate() {
    engine::Rigidbody* body = hips.Get();
    if (!isInit || body == nullptr) return;
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr || !players->OnPlayerSignline(body->GetTransform())) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
        return;
    }
    const engine::Vector3 position = body->Position();
    // The force grows with the distance from the surface: upward below it, downward above it.
    body->AddForce({0, FloatingForce * (waterHight - position.y), 0}, engine::ForceMode::Force);
    engine::Vector3 velocity = body->Velocity();
    velocity.x = std::clamp(velocity.x, -ClampVelocity, ClampVelocity);
    velocity.z = std::clamp(velocity.z, -ClampVelocity, ClampVelocity);
    body->SetVelocity(velocity);
    engine::Vector3 spin = body->AngularVelocity();
    spin.y = 0;
    body->SetAngularVelocity(spin);
    // With a step of 0.02 seconds, hips 1 unit too low rise by 0.02; the clamp keeps a long step
    // from overshooting the surface.
    const float k = engine::Clamp01(engine::Time::DeltaTime());
    body->SetPosition({position.x, position.y + (waterHight - position.y) * k, position.z});
}

}  // namespace game::city
