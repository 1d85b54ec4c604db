#pragma once

#include <vector>

#include "combat/weapons/weapon.h"
#include "engine/routines/routine.h"

namespace game::player {
class Player;
}

namespace game::combat {

class MeleeDamageTrigger;

// Fists, knives, bats and other hand weapons. A melee weapon casts nothing: each attack
// animation is paired with a trigger on the weapon, armed for the last four fifths of the
// animation; a victim entering an armed trigger is a hit.
class MeleeWeapon : public Weapon {
public:
    static constexpr float AlarmRange = 5;

    using MeleeWeaponType = combat::MeleeWeaponType;

    // One attack: its animation, its trigger and its length.
    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0;
    };

    explicit MeleeWeapon(engine::GameObject& owner);

    // Idle while on cooldown, None without attacks, else a random attack's animation.
    MeleeAttackState GetMeleeAttackState() const;
    // Arms the triggers of every attack of that animation for its hit window.
    void MeleeAttack(int attackState);
    // A raised attack speed stat takes effect; a lowered one does not.
    void UpdateStats(player::Player* player);
    void SetDamage(float newDamage);
    // Alarms the city around a player's weapon.
    void HitAlarm();

    void Init() override;
    void DeInit() override;
    void Attack(player::HitEntity*) override { isShooting = true; }
    void Attack(player::HitEntity*, engine::Vector3) override { isShooting = true; }
    void Attack(player::HitEntity*, player::HitEntity*) override { isShooting = true; }
    void EndAttack() override { isShooting = false; }

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;
    std::vector<float> animationsLength;
    engine::Ref<player::Player> player;

protected:
    void Start() override;

private:
    void UpdateDelay(float speed);

    // The start step has run (the base delay and lengths are known).
    bool started = false;
    engine::Routine Arm(engine::Ref<MeleeDamageTrigger> trigger, float delay, bool armed);
};

}  // namespace game::combat
