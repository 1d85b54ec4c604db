#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/mission_point.h"

namespace game::missions {

class StateController;

// The root of a mission boss: health, state machine and the way points of its arena.
class BossManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Stores the way points, refills health from the config and starts the state machine.
    // Join m_HitEntity->DiedEvent after this call: the health set-up drops earlier listeners.
    void Setup(const std::vector<MissionPoint>& wayPoints);
    // Current health / maximum health, 0 without a hit entity.
    float GetHpStatus() const;

    engine::Ref<BossHitEntity> m_HitEntity;
    engine::Ref<StateController> m_StateController;
    HitEntityConfig m_HitEntityConfig;
    std::vector<MissionPoint> m_WayPoints;
};

}  // namespace game::missions
