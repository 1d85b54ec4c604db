#pragma once

#include "combat/weapons/weapon_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "items_shop/items/weapon_name_list.h"
#include "player/body/damage_type.h"

namespace game::player {
class HitEntity;
}

namespace game::combat {

// The base of every weapon: what all share (damage, cooldown, owner) and the attack forms a
// carrier calls. Guns and hand weapons derive from it.
class Weapon : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the owner: the entity on this object or the nearest parent (a body part's hits go
    // to the entity it reroutes to).
    virtual void Init();
    virtual void DeInit() {}
    virtual void Attack(player::HitEntity* owner) = 0;
    virtual void Attack(player::HitEntity* owner, engine::Vector3 direction) = 0;
    virtual void Attack(player::HitEntity* owner, player::HitEntity* victim) = 0;
    virtual void EndAttack() = 0;

    // Game time since the last attack is below the delay.
    bool IsOnCooldown() const;
    player::HitEntity* WeaponOwner() const { return weaponOwner.Get(); }
    void SetWeaponOwner(player::HitEntity* owner);

    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;
    items_shop::WeaponNameList WeaponNameInList = items_shop::WeaponNameList::Fists;
    float AttackDistance = 0;
    float Damage = 0;
    player::DamageType WeaponDamageType = player::DamageType::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;
    // Look-at offset while aiming (read by the hero's look-at pass).
    engine::Vector2 AimOffset{0, 0};
    float lastAttackTime = 0;
    bool IsTemporary = false;

protected:
    // Unset distance, damage and delay take usable values.
    void Start() override;

private:
    engine::Ref<player::HitEntity> weaponOwner;
};

}  // namespace game::combat
