#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Weaver's third skill: a kick shock wave around the hero.
class WeaverSkillThree : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "WeaverSkillThree"; }
};

}  // namespace game::combat
