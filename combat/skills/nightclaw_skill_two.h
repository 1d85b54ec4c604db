#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Nightclaw's second skill: a slash, two impacts and a finishing kick.
class NightclawSkillTwo : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "NightclawSkillTwo"; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A tenth of the damage within radius of the point; the effect turns with the hero and tilts
    // by -25 degrees.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name);
    void FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area);
};

}  // namespace game::combat
