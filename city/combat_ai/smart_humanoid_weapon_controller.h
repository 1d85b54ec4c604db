#pragma once

#include <optional>
#include <vector>

#include "combat/weapons/weapon_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "player/body/attack_state.h"
#include "vocabulary/combat/weapon_types.h"

namespace engine {
class AudioSource;
}

namespace game::combat {
class Weapon;
}

namespace game::player {
class HitEntity;
}

namespace game::city {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

// The fighting NPC's weapons: fits a pooled weapon set into its hands, keeps one weapon in hand,
// says each frame whether the NPC may aim and attack, and turns the weapon's attacks, hits and
// reloads into sounds, muzzle flashes and damage. The shot itself comes from the animation.
class SmartHumanoidWeaponController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Fits the NPC's weapon set and takes a weapon in hand (ranged first, else melee).
    void Init(BaseNPC& controlledNPC);
    // Puts the weapon away and returns the set.
    void DeInit();

    // This frame's record (the same object every frame).
    const player::AttackState& UpdateAttackState(bool attack);
    // Records the victim; the animation fires.
    void Attack(player::HitEntity* entity);
    // A weapon of that kind in hand; false when there is none to take (or only one weapon).
    bool ActivateWeaponByType(combat::WeaponArchetype archetype);
    // False only for a ranged weapon out of ammunition.
    bool CheckCurrentWeaponAmmoExist() const;
    void ChangeWeapon(combat::Weapon* newWeapon);
    // The weapon in hand attacks the recorded victim.
    void InvokedAttack();
    // For animation events.
    void AttackWithWeapon() { InvokedAttack(); }
    void MeleeWeaponAttack(int attackState);
    // While a driver climbs out of a car.
    void HideWeapon();
    void ShowWeapon();
    // An empty cartridge is full again at once.
    void CheckReloadOnWakeUp();

    combat::Weapon* CurrentWeapon() const { return currentWeapon.Get(); }
    // None without a weapon in hand.
    std::optional<combat::WeaponArchetype> CurrentArchetype() const;
    player::HitEntity* ControllerOwner() const { return controllerOwner.Get(); }
    WeaponForSmartHumanoidNPC* CurrentInitedWeapons() const { return currentInitedWeapons.Get(); }
    const combat::AttackTargetParameters& AttackTargetParameters() const { return attackTargetParameters; }

    bool DebugLog = false;
    engine::Ref<engine::AudioSource> WeaponAudio;
    std::vector<engine::Ref<combat::Weapon>> Weapons;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void InitWeapon(combat::Weapon& weapon);
    void DeInitWeapon();
    engine::GameObject* SoundObject() const;
    void OnPerformAttack(combat::Weapon& weapon);
    void OnInflictDamage(combat::Weapon& weapon, player::HitEntity* owner, player::HitEntity* victim,
                         engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction);
    void OnRechargeStarted(combat::Weapon& weapon);

    engine::Ref<player::HitEntity> controllerOwner;
    engine::Prefab usingWeapons;
    engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    engine::Ref<combat::Weapon> currentWeapon;
    combat::AttackTargetParameters attackTargetParameters;
    player::AttackState attackState;
};

}  // namespace game::city
