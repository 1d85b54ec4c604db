#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Nightclaw's third skill: an energy-ball burst around the hero, 0.9 s after the trigger.
class NightclawSkillThree : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "NightclawSkillThree"; }

private:
    engine::Routine IE_Trigger();
};

}  // namespace game::combat
