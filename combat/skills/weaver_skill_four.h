#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Weaver's fourth skill: a charged shock wave, 0.9 s after the trigger.
class WeaverSkillFour : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "WeaverSkillFour"; }

private:
    engine::Routine IE_ShowSkill();
};

}  // namespace game::combat
