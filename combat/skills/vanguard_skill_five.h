#pragma once

#include "combat/skills/player_character_skill.h"

namespace engine {
class ParticleSystem;
}

namespace game::combat {

// Vanguard's fifth skill: ten seconds of invulnerability with a damaging aura, the trigger
// collider on the skill's own object.
class VanguardSkillFive : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    // The base press handling, logging "click_skill_five" for a free start and
    // "click_ads_skill_five" for one granted by an advert.
    void SkillProcessing() override;
    void StartSkill() override;
    // Only the "Immortal" bool.
    void StartAnim() override;
    // The aura goes on.
    void TriggerSkill() override;
    const char* SkillName() const override { return "VanguardSkillFive"; }

    void DisableCollider();

    engine::Ref<engine::ParticleSystem> fx;

protected:
    // The aura and the immortality end with the skill's object.
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine IESkill();
    void EndImmortality();
};

}  // namespace game::combat
