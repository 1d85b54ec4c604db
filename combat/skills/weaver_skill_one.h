#pragma once

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Weaver's first skill: a shower of web shots, first at the victims around the hero, then at
// random ground points.
class WeaverSkillOne : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    // The base set-up; then the web muzzle moves onto the hero model's hand mount.
    void Initialize(PlayerSkillController& controller) override;
    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "WeaverSkillOne"; }

    engine::Ref<engine::Transform> spawnPoint;
    int numWebSpawn = 30;

private:
    engine::Routine IE_Target();
};

}  // namespace game::combat
