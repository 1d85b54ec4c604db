#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/audio/audio_playback.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "items_shop/items/weapon_name_list.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/combat/weapon_types.h"
#include "vocabulary/player/damage_type.h"

namespace engine {
class AudioSource;
}

namespace game::player {
class HitEntity;
}

namespace game::combat {

// The base of every weapon: what all share (damage, cooldown, sounds, owner), the attack forms a
// carrier calls and the two callbacks through which a weapon reports an attack and a hit. A
// weapon never deals ray or melee damage itself: its carrier does, from InflictDamageEvent.
class Weapon : public engine::Behaviour {
public:
    // An attack or ammunition notification.
    using AttackEvent = std::function<void(Weapon& weapon)>;
    // A hit on a victim.
    using DamageEvent = std::function<void(Weapon& weapon, player::HitEntity* owner, player::HitEntity* victim,
                                           engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction)>;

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
    bool IsShooting() const { return isShooting; }

    // The relation of the first faction toward the second is Friendly (never without a
    // factions manager).
    static bool IsFriendly(city::Faction entityFaction, city::Faction targetFaction);

    // Plays the clip once on the source's object when both exist.
    static void PlaySound(engine::GameObject* source, const core::AudioClip& clip);
    void PlayAttackSound(engine::GameObject* source) const { PlaySound(source, SoundAttack); }
    // SoundHit as a positional one-shot at the point.
    void PlayHitSound(engine::Vector3 hitPosition) const;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;
    AmmoTypes AmmoType = AmmoTypes::mm9;
    items_shop::WeaponNameList WeaponNameInList = items_shop::WeaponNameList::Fists;
    float AttackDistance = 0;
    float Damage = 0;
    player::DamageType WeaponDamageType = player::DamageType::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;
    core::AudioClip SoundAttack;
    core::AudioClip SoundHit;
    // The icon's sprite name in the HUD and panels.
    std::string image;
    // The visible model parts (big guns show them only while in use).
    std::vector<engine::Ref<engine::GameObject>> WeaponObjects;
    // Look-at offset while aiming (read by the hero's look-at pass).
    engine::Vector2 AimOffset{0, 0};
    float lastAttackTime = 0;
    // Set by the carrier; each assignment replaces the one before.
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;
    bool IsTemporary = false;

protected:
    // Unset distance, damage and delay take usable values.
    void Start() override;

    bool isShooting = false;

private:
    engine::Ref<player::HitEntity> weaponOwner;
};

}  // namespace game::combat
