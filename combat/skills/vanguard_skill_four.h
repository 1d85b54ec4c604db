#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Vanguard's fourth skill: an energy-ball burst around the hero, 0.31 s after the trigger.
class VanguardSkillFour : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "VanguardSkillFour"; }

private:
    engine::Routine IE_Trigger();
};

}  // namespace game::combat
