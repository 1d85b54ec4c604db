#pragma once

#include <string>
#include <vector>

#include "missions/invasion/toilet_enemy.h"

namespace game::missions {

// A boss that calls down a strike on a marked spot near its target.
class ToiletBoss : public ToiletEnemy {
public:
    static constexpr float kStrikeRadius = 2;

    explicit ToiletBoss(engine::GameObject& owner) : ToiletEnemy(owner) {}

    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    void PlayHitFx() override;
    void Initialize() override;
    void UpdateAction() override;
    void ResetTimeAttack() override;

    // The health of a boss at a level: 5000 + 2000 per level, 5000 to 25000.
    static float MaxHealthAt(int level);

    std::vector<engine::Ref<engine::GameObject>> shootPoints;
    engine::Vector3 posPlayerTarget{0};
    std::string soundAtk;

protected:
    // The mark near the target.
    void MarkTarget();
    void ShowShootPoints(bool shown);

private:
    engine::Routine Strike();
};

// A hovering boss that fires rockets.
class ToiletBossRocket : public ToiletBoss {
public:
    explicit ToiletBossRocket(engine::GameObject& owner) : ToiletBoss(owner) {}

    void Initialize() override;
    void UpdateAction() override;
    void PlayHitFx() override;
    void ResetTimeAttack() override;

    engine::Ref<engine::Transform> pointRocket;
};

}  // namespace game::missions
