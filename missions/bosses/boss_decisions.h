#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/bosses/boss_state_machine.h"

namespace game::missions {

// Health / maximum health below value.
class HealthLowerThanDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    float value = 0.5f;
};

// The chase target nearer than range.
class RangeDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    float range = 0;
};

// Longer than time in the current state.
class TimeOverStateDesition : public Decision {
public:
    bool Decide(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    float time = 0;
};

// The player, once known, becomes the chase target. Shared by every graph that asks it; the
// player's PlayerTransformTracker fills it in.
class SelectPlayerTransformDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    void SetPlayerTransform(engine::Transform* player) { m_PlayerTransform.Reset(player); }
    engine::Ref<engine::Transform> m_PlayerTransform;
};

}  // namespace game::missions
