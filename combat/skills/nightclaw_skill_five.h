#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Nightclaw's fifth skill: a thrown spear that explodes at the target point.
class NightclawSkillFive : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "NightclawSkillFive"; }

    // Where the spear lands.
    engine::Ref<engine::Transform> targetPoint;

private:
    engine::Routine IE_Trigger();
};

}  // namespace game::combat
