#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Weaver's fifth skill: a trail gathers on the right palm, then lightning strikes around the
// hero.
class WeaverSkillFive : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "WeaverSkillFive"; }

private:
    engine::Routine IE_ShowSkill();
    // The right-palm anchor of the hero model, or the skill object without one.
    engine::Transform& HandPoint();
};

}  // namespace game::combat
