#include "missions/bosses/boss_hit_entity.h"

namespace game::missions {

void BossHitEntity::Setup(const HitEntityConfig& config) {
    Health.Max = config.m_BaseHp;
    Health.RegenPerSecond = config.m_BaseHpRegen;
    Defence = config.m_BaseDefence;
    Initialization(true, true);
    caseDie = DiedEvent.Join([this] { CaseDieEvent(); });
}

void BossHitEntity::CaseDieEvent() {
    // A copy: a reaction may change the list.
    const std::vector<std::function<void()>> reactions = m_DieEvent;
    for (const auto& reaction : reactions) {
        if (reaction) reaction();
    }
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
