#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// LadyWolf's first skill: a spinning slash with three spin hits, then two slashes; nothing is
// knocked down.
class LadyWolfSkillOne : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "LadyWolfSkillOne"; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A share of the damage within radius of the point; the effect turns with the hero, its first
    // child tilted by angle degrees.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name, float angle,
                         float offset);
    // A quarter of the damage to every entity within 3 m of the skill.
    void takeDame();
};

}  // namespace game::combat
