/*
 * Answers the yes/no questions of a boss graph from the controller it is handed. Health, range and
 * time tests only read the controller, while the player decision also writes chaseTarget, which
 * RangeDecision then measures against.
 */
#include "missions/bosses/boss_decisions.h"

#include "engine/json/fields.h"
#include "engine/math/mathf.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_state_controller.h"

namespace game::missions {

bool HealthLowerThanDecision::Decide(StateController& controller) {
    const BossHitEntity* hit = controller.m_HitEntity.Get();
    return hit != nullptr && hit->GetHpStatus() < value;
}

bool RangeDecision::Decide(StateController& controller) {
    const engine::Transform* target = controller.chaseTarget.Get();
    // Strictly nearer: at range 10 a target exactly 10 away is still out of range, and without a
    // chase target the answer is false.
    return target != nullptr && engine::Distance(controller.GetTransform().Position(), target->Position()) < range;
}

bool TimeOverStateDesition::Decide(StateController& controller) {
    return controller.stateTimeElapsed > time;
}

bool SelectPlayerTransformDecision::Decide(StateController& controller) {
    if (!m_PlayerTransform) return false;
    controller.chaseTarget = m_PlayerTransform;
    return true;
}

void HealthLowerThanDecision::Visit(engine::Fields& f) {
    f("value", value);
}

void RangeDecision::Visit(engine::Fields& f) {
    f("range", range);
}

void TimeOverStateDesition::Visit(engine::Fields& f) {
    f("time", time);
}

}  // namespace game::missions
