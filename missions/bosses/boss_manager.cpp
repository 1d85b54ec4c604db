/*
 * Hands the config to the hit entity and the way points to the state controller. Health comes
 * first, so it is full before the state machine starts.
 */
#include "missions/bosses/boss_manager.h"

#include "engine/core/log.h"
#include "missions/bosses/boss_state_controller.h"

namespace game::missions {

void BossManager::Setup(const std::vector<MissionPoint>& wayPoints) {
    m_WayPoints = wayPoints;
    if (BossHitEntity* hit = m_HitEntity.Get())
        hit->Setup(m_HitEntityConfig);
    else
        engine::Log::Error("BossManager: no hit entity, the boss cannot be hurt");
    if (StateController* controller = m_StateController.Get())
        controller->SetupAI(true, m_WayPoints);
    else
        engine::Log::Error("BossManager: no state controller, the boss stands still");
}

float BossManager::GetHpStatus() const {
    const BossHitEntity* hit = m_HitEntity.Get();
    // Without a hit entity the reading equals that of a boss with no health left.
    return hit != nullptr ? hit->GetHpStatus() : 0;
}

}  // namespace game::missions
