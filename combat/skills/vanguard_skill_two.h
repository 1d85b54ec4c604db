#pragma once

#include "combat/skills/player_character_skill.h"

namespace engine {
class ParticleSystem;
}

namespace game::combat {

// Vanguard's second skill: a beam, the trigger collider on the skill's own object, that strikes
// everything entering it once until 5 s after the start.
class VanguardSkillTwo : public PlayerCharacterSkill {
public:
    explicit VanguardSkillTwo(engine::GameObject& owner);

    // The base press handling, logging "click_skill_three" for a free start and
    // "click_ads_skill_three" for one granted by an advert.
    void SkillProcessing() override;
    void StartSkill() override;
    // The "Laser" sound and the two triggers; the "IsOnSkill" bool stays as it is.
    void StartAnim() override;
    // The beam goes on.
    void TriggerSkill() override;
    const char* SkillName() const override { return "VanguardSkillTwo"; }

    void DisableCollider();
    void FX();
    void MixAudio();
    void ShakeCamera();

    engine::Ref<engine::ParticleSystem> fxBeam;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::combat
