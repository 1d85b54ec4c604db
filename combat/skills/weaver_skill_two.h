#pragma once

#include <array>
#include <memory>

#include "combat/skills/player_character_skill.h"

namespace engine {
class Material;
}

namespace game::combat {

class WeaverClone;

// Weaver's second skill: three clones jump out, fade in, take aim and strike everything around
// the hero with electric bolts; only Human bodies are knocked down.
class WeaverSkillTwo : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    // Starts at once and ends with the clip; no camera work.
    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "WeaverSkillTwo"; }

    // Its first three children are the clones' places.
    engine::Ref<engine::Transform> spawnPoint;

private:
    engine::Routine IE_FillMat();
};

}  // namespace game::combat
