/*
 * Carries a hit from OnHit through defence, armour and health to the death step, and resets
 * entities for another life. OnHit records the hit and, when health runs out, reaches OnDie
 * directly or, for the player, through the second-chance offer. Die takes the same road with an
 * outsized hit, so overrides of OnHit and OnDie see such kills too. Dead is the gate: while it is
 * set, the OnHit and OnDie here return at once, until a reset or Resurrect clears it.
 */
#include "player/body/hit_entity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/pools/pool_names.h"
#include "core/utilities/tags.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/pooling/spawn_pools.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/base_character.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/hit_effects.h"
#include "player/world/entity_manager.h"

namespace game::player {

const std::vector<DamageType> HitEntity::armorReduceDamageType = {
    DamageType::Instant, DamageType::MeleeHit, DamageType::Bullet, DamageType::Explosion, DamageType::Collision};

HitEntity::HitEntity(engine::GameObject& owner) : Behaviour(owner) {}

void HitEntity::Awake() {
    Defence.Init(10);
}

// Code that listens to DiedEvent must subscribe after the reset, which drops earlier listeners;
// the other events keep theirs. Armour is not refilled here.
void HitEntity::ResetLife(bool setUpHealth) {
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health.Setup();
}

void HitEntity::Initialization(bool setUpHealth, bool registerIManager) {
    GetGameObject().GetComponentsInChildren<HitEntity>(children_, true);
    for (HitEntity* child : children_) {
        // The list may hold this entity itself, which is reset after the loop.
        if (child == this) continue;
        child->ResetLife(setUpHealth);
        if (setUpHealth && registerIManager) EntityManager::Instance().Register(child);
    }
    ResetLife(setUpHealth);
    if (registerIManager) EntityManager::Instance().Register(this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Drowning(float, float) {}

// Unlike ResetLife, this keeps the subscribers of DiedEvent, and it does nothing to a living
// entity.
void HitEntity::Resurrect(bool registerInManager) {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    if (registerInManager) EntityManager::Instance().Register(this);
    ResurrectedEvent.Invoke();
}

void HitEntity::Die() {
    Die(nullptr);
}

void HitEntity::Die(HitEntity* lastHitOwner) {
    // Twice health and armour together, past any Instant defence: neither armour nor a defence
    // may let an entity survive its own death.
    const float damage = 2 * (std::max(Health.Current, 0.0f) + std::max(armor.Current, 0.0f));
    // With 60 health and 40 armour the hit is 200: armour takes 40 and the remaining 160 falls on
    // health.
    OnHit(DamageType::Instant, lastHitOwner, damage, engine::Vector3(0), engine::Vector3(0),
          std::numeric_limits<float>::max());
}

void HitEntity::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos,
                      engine::Vector3 hitVector, float defenceReduction) {
    if (Dead) return;
    const float defence = Defence.GetValue(damageType);
    LastHitOwner.Reset(owner);
    LastHitVector = hitVector;
    // A defence can take all of a hit but never turn it into healing.
    const float reduction = std::clamp(defence > defenceReduction ? defence - defenceReduction : 0.0f, 0.0f, 1.0f);
    // A defence of 0.5 against a defenceReduction of 0.2 leaves 0.3, so a hit of 100 becomes 70.
    // Negative damage ends as 0.
    damage = std::max(0.0f, damage - reduction * damage);
    LastDamage = damage;
    LastDamageType = damageType;
    // An immortal entity still records the hit and shows its effect, but loses nothing and raises
    // no event.
    if (!Immortal) {
        const bool armoured = std::find(armorReduceDamageType.begin(), armorReduceDamageType.end(), damageType) !=
                              armorReduceDamageType.end();
        if (armoured && armor.Current >= damage) {
            armor.Change(-damage);
        } else if (armoured) {
            // Read before Change alters the stat: with 30 armour and a hit of 50, armour loses 30
            // and health 20.
            const float absorbed = armor.Current;
            armor.Change(-absorbed);
            Health.Change(-(damage - absorbed));
        } else {
            Health.Change(-damage);
        }
        OnHitEvent.Invoke(owner);
        if (Health.Current <= 0) {
            if (GetGameObject().CompareTag(core::Tags::Player)) {
                if (missions::ExtraMissionGamePlay* mission = missions::ExtraMissionGamePlay::Instance()) {
                    // The offer may be answered later, so the callback holds a Ref and does
                    // nothing if the entity is gone by then.
                    engine::Ref<HitEntity> self(this);
                    mission->CheckAndShowSecondChance([self] {
                        if (HitEntity* entity = self.Get()) entity->OnDie();
                    });
                } else {
                    engine::Log::Warning("HitEntity: no running extra mission to offer a second chance");
                    OnDie();
                }
            } else {
                OnDie();
            }
        }
        // Comes after the death step when that ran at once, so a subscriber can find the entity
        // already Dead.
        DamageEvent.Invoke(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(engine::Vector3 hitPos) {
    if (HitEffect == HitEffectType::Sparks) {
        if (SparksHitEffect* sparks = SparksHitEffect::Instance()) sparks->Emit(hitPos);
        return;
    }
    // Blood splashes are pooled scene effects shared with the enemies' pool.
    if (engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool)) {
        pool->Spawn("Blood", hitPos, engine::Quaternion(1, 0, 0, 0));
    }
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set before anything else is called, so a callback that leads back here stops at the check
    // above.
    Dead = true;
    EntityManager::Instance().OnDeath(this);
    if (auto* body = GetGameObject().GetComponentInParent<missions::BaseCharacter>(true)) body->OnDie();
    DiedEvent.Invoke();
    if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
        quests->Event.NpcKilledEvent(GetTransform().Position(), Faction, this, LastHitOwner.Get());
    }
}

engine::Vector3 HitEntity::NPCShootVectorOffset() const {
    // The offset follows the entity's own right, up and forward axes and so turns with it; the
    // position is not included.
    const engine::Transform& t = GetTransform();
    return t.Right() * NpcShootVectorOffset.x + t.Up() * NpcShootVectorOffset.y + t.Forward() * NpcShootVectorOffset.z;
}

}  // namespace game::player
