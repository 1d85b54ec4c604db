/*
 * Sets up a boss's health from its config, forwards its death to m_DieEvent and regenerates it
 * while alive.
 */
#include "missions/bosses/boss_hit_entity.h"

namespace game::missions {

void BossHitEntity::Setup(const HitEntityConfig& config) {
    Health.Max = config.m_BaseHp;
    Health.RegenPerSecond = config.m_BaseHpRegen;
    Defence = config.m_BaseDefence;
    Initialization(true, true);
    // Joined after Initialization, which drops earlier died listeners; in the other order
    // CaseDieEvent would never run.
    caseDie = DiedEvent.Join([this] { CaseDieEvent(); });
}

void BossHitEntity::CaseDieEvent() {
    m_DieEvent.Invoke();
}

float BossHitEntity::GetHpStatus() const {
    return Health.Max > 0 ? Health.Current / Health.Max : 0;
}

void BossHitEntity::OnDisable() {
    caseDie = engine::Subscription();
    HitEntity::OnDisable();
}

void BossHitEntity::FixedUpdate() {
    if (!Dead) Health.DoFixedUpdate();
}

}  // namespace game::missions
