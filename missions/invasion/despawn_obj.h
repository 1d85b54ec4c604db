#pragma once

#include "engine/core/behaviour.h"
#include "missions/invasion/pool_name.h"

namespace game::missions {

// A pooled effect that goes back to its pool a set time after each time it is shown.
class DespawnObj : public engine::Behaviour {
public:
    explicit DespawnObj(engine::GameObject& owner);

    // Returns the object to its pool.
    void DelayDisable();

    float m_TimeDisable = 1;
    PoolName m_PoolName = PoolName::ToiletNodePool;

protected:
    void OnEnable() override;
};

}  // namespace game::missions
