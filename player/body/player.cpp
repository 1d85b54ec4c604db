#include "player/body/player.h"

#include "player/world/entity_manager.h"

namespace game::player {

void Player::RestoreHP() {
    const float max = stats.GetPlayerStat(StatsList::Health) + stats.GetBonusHP();
    Health.Max = max;
    Health.Setup(max, max);
}

void Player::InitStats() {
    stats.Init();
    stats.UpdateStats(true);
    RestoreHP();
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    Armor().Setup(0, stats.GetPlayerStat(StatsList::Armor));
    EntityManager::Instance().RegisterPlayer(this);
}

void Player::UpdateStats(bool resetCurrent) {
    if (resetCurrent) {
        RestoreHP();
    } else {
        const float max = stats.GetPlayerStat(StatsList::Health) + stats.GetBonusHP();
        Health.Setup(Health.Current, max);
    }
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
}

}  // namespace game::player
