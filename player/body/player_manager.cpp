#include "player/body/player_manager.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "player/body/player.h"

namespace game::player {

PlayerManager::PlayerManager(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerManager::Awake() {
    engine::Instance<PlayerManager>::ClaimFirst(*this);
}

namespace {

// An entity's aim point: its position moved along its own axes by its shoot offset.
engine::Vector3 AimPoint(const HitEntity& entity) {
    const engine::Transform& t = entity.GetTransform();
    const engine::Vector3 o = entity.NPCShootVectorOffset();
    return t.Position() + t.Up() * o.y + t.Right() * o.x + t.Forward() * o.z;
}

}  // namespace

bool PlayerManager::OnPlayerSignline(const engine::Transform& target) const {
    const player::Player* body = Player.Get();
    if (body == nullptr) return false;
    const engine::Vector3 from = body->GetTransform().Position();
    const engine::Vector3 line = target.Position() - from;
    const float length = engine::Magnitude(line);
    if (length <= 0) return true;
    return !engine::Physics::Raycast(from, line / length, length, PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const player::Player* body = Player.Get();
    if (body == nullptr) return false;
    const engine::Vector3 from = AimPoint(*body);
    const engine::Vector3 line = AimPoint(target) - from;
    const float length = engine::Magnitude(line);
    if (length <= 0) return true;
    return !engine::Physics::Raycast(from, line / length, std::min(length, maxDistance), PlayerSignlineMask);
}

}  // namespace game::player
