#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Nightclaw's first skill: an impact at the target point, two bullet volleys and a finishing kick.
class NightclawSkillOne : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "NightclawSkillOne"; }

    // Its first three children are the bullets' targets.
    engine::Ref<engine::Transform> spawnPoint;
    // Where the impact lands.
    engine::Ref<engine::Transform> targetPoint;

    // Three bullets from origin to the children of spawn; every entity within radius of spawn
    // takes a fifth of the damage.
    void SpawnBullet(engine::Transform& origin, engine::Transform* spawn, float radius, int32_t mask);

private:
    engine::Routine IE_FillMat();
    // The impact: a tenth of the damage within radius of the point, the effect as spawned.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask);
    void FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area);
};

}  // namespace game::combat
