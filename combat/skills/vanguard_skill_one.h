#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Vanguard's first skill: a kick shock wave around the hero.
class VanguardSkillOne : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "VanguardSkillOne"; }
};

}  // namespace game::combat
