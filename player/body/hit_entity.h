#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "items_shop/items/weapon_name_list.h"
#include "player/body/defence.h"
#include "player/progress/character_stat.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/player/damage_type.h"

namespace game::player {

// The base of everything that can be hurt: health, armour, defence, faction, the last hit and
// the experience a kill gives. Every hit goes through OnHit; the death step runs once.
class HitEntity : public engine::Behaviour {
public:
    explicit HitEntity(engine::GameObject& owner);

    // The damage types that armour absorbs; the others go straight to health.
    static const std::vector<DamageType> armorReduceDamageType;

    // Resets this entity and the ones below it: death subscribers dropped, alive, health
    // refilled when asked, registered when asked.
    virtual void Initialization(bool setUpHealth, bool registerIManager);
    // Water damage step of swimmers; nothing here.
    virtual void Drowning(float waterHeight, float drowningDamageCounter);
    // Brings a dead entity back with full health.
    virtual void Resurrect(bool registerInManager);
    // Kills the entity whatever its armour (an instant hit larger than health and armour).
    virtual void Die();
    virtual void Die(HitEntity* lastHitOwner);
    // The damage entry point: defence, armour then health, death, events, hit effect.
    virtual void OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos,
                       engine::Vector3 hitVector, float defenceReduction = 0);
    // Spawns the hit effect at the point.
    virtual void SpecifficEffect(engine::Vector3 hitPos);
    // Heals a living, hurt entity; always false.
    virtual bool OnHealthPickUp(float hp);
    // Runs the death step (the ragdoll wake-up uses it).
    virtual void OnDieEventCaller() { OnDie(); }
    // The death step, once: registry, the body it belongs to, death event, quest event.
    virtual void OnDie();

    // Whether damage would kill, ignoring defence and armour.
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    bool IsDead() const { return Dead; }
    // The aim point offset in world axes.
    engine::Vector3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(engine::Vector3 offset) { NpcShootVectorOffset = offset; }
    CharacterStat& Armor() { return armor; }
    const CharacterStat& Armor() const { return armor; }

    city::Faction Faction = city::Faction::NoneFaction;
    // The entity's main collider (may be none); subclasses use it.
    engine::Ref<engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;
    engine::Vector3 LastHitVector{0};
    float LastDamage = 0;
    engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    bool IsInWater = false;
    CharacterStat Health{"Health", 100};
    bool Dead = false;
    items_shop::WeaponNameList KilledByAbility = items_shop::WeaponNameList::None;
    player::Defence Defence;
    float ExperienceForAKill = 100;
    engine::Vector3 NpcShootVectorOffset{0};

    engine::Event<HitEntity*> OnHitEvent;
    engine::Event<> DiedEvent;
    engine::Event<> ResurrectedEvent;
    engine::Event<float, HitEntity*> DamageEvent;

protected:
    void Awake() override;
    // Drops death subscribers, clears Dead, refills health when asked.
    void ResetLife(bool setUpHealth);

private:
    CharacterStat armor{"Armor", 100};
    // The entities under this one, listed by Initialization in a list kept for the next time.
    std::vector<HitEntity*> children_;
};

}  // namespace game::player
