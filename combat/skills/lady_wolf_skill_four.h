#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// LadyWolf's fourth skill: a single slash.
class LadyWolfSkillFour : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "LadyWolfSkillFour"; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A "Slash_LadyWolf" at the point, turned with the hero, its first child tilted by angle.
    void Slash(engine::Vector3 at, float angle);
};

}  // namespace game::combat
