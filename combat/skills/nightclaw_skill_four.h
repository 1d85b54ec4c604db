#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Nightclaw's fourth skill: two slashes and a finishing kick.
class NightclawSkillFour : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "NightclawSkillFour"; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A tenth of the damage within radius of the point; the effect turns with the hero, offset
    // upwards, its first child tilted by angle degrees.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name, float angle,
                         float offset);
    void FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area);
};

}  // namespace game::combat
