#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// LadyWolf's fifth skill: two slashes and a finishing kick, quicker than the second's.
class LadyWolfSkillFive : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "LadyWolfSkillFive"; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A share of the damage within radius of the point; the effect turns with the hero, its first
    // child tilted by angle degrees.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name, float angle,
                         float offset);
    void FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area);
};

}  // namespace game::combat
