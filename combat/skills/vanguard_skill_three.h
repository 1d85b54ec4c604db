#pragma once

#include "combat/skills/player_character_skill.h"

namespace engine {
class ParticleSystem;
}

namespace game::combat {

// Vanguard's third skill: five bullets alternating between two muzzles and their targets, then
// a beam that strikes by contact until 6.2 s after the start.
class VanguardSkillThree : public PlayerCharacterSkill {
public:
    using PlayerCharacterSkill::PlayerCharacterSkill;

    void StartSkill() override;
    // The two triggers; the "IsOnSkill" bool stays as it is.
    void StartAnim() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return "VanguardSkillThree"; }

    void SetActiveCollider(bool isActive);
    // A bullet flies from spawn to target; every entity within radius of the target takes a
    // fifth of the damage.
    void SpawnBullet(engine::Transform* spawn, engine::Transform* target, float radius, int32_t mask);

    // Two child target points and two child muzzles.
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::ParticleSystem> fxBeam;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // This skill's own camera work: sounds, a shake, and the beam's end.
    engine::Routine IE_CamViewThree();
    engine::Routine IE_FillMat();
};

}  // namespace game::combat
