/*
 * Decides which entities a melee swing strikes, using a collider that is enabled just for the hit
 * window. The weapon calls Init to set the links and SetAttackStatus to open and close the window.
 * OnTriggerEnter then turns the touched collider into a victim, filters it and reports the hit
 * through the weapon's damage event. hitedObjectsList keeps one swing from striking the same
 * victim twice.
 */
#include "combat/weapons/melee_damage_trigger.h"

#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/ragdoll_damage_reciever.h"
#include "city/npc/ragdoll_status.h"
#include "combat/weapons/melee_weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "player/body/hit_entity.h"

namespace game::combat {

void MeleeDamageTrigger::Init(MeleeWeapon* weapon) {
    if (!DamageTrigger) DamageTrigger.Reset(GetGameObject().GetComponent<engine::Collider>());
    owner.Reset(GetGameObject().GetComponentInParent<player::HitEntity>(true));
    parentWeapon.Reset(weapon);
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    // The weapon may set the status before Init has run, so the collider is looked up here as
    // well.
    if (!DamageTrigger) DamageTrigger.Reset(GetGameObject().GetComponent<engine::Collider>());
    if (engine::Collider* collider = DamageTrigger.Get()) collider->SetEnabled(status);
    if (status) hitedObjectsList.clear();
}

bool MeleeDamageTrigger::IsArmed() const {
    const engine::Collider* collider = DamageTrigger.Get();
    return collider != nullptr && collider->Enabled();
}

bool MeleeDamageTrigger::WasHit(const player::HitEntity* victim) const {
    for (const auto& struck : hitedObjectsList) {
        if (struck.Get() == victim) return true;
    }
    return false;
}

void MeleeDamageTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsArmed()) return;
    player::HitEntity* victim = other.GetGameObject().GetComponent<player::HitEntity>();
    // A limb or ragdoll bone stands for the whole body. Two limbs entering in one swing therefore
    // resolve to the same victim and count once; a part with no body behind it gives null and is
    // dropped below.
    if (auto* part = dynamic_cast<city::BodyPartDamageReciever*>(victim)) {
        victim = part->RerouteEntity.Get();
    } else if (auto* bone = dynamic_cast<city::RagdollDamageReciever*>(victim)) {
        victim = bone->RdStatus.Get();
    }
    player::HitEntity* attacker = owner.Get();
    if (victim == nullptr || attacker == nullptr || victim == attacker || WasHit(victim)) return;
    if (Weapon::IsFriendly(attacker->Faction, victim->Faction)) return;
    // Friendly victims have already been turned away, so they never enter the list.
    hitedObjectsList.emplace_back(victim);
    const engine::Vector3 position = GetTransform().Position();
    MeleeWeapon* weapon = parentWeapon.Get();
    if (weapon == nullptr) return;
    if (weapon->InflictDamageEvent) {
        // The direction runs from the trigger to the victim's offset aim point, not to its bare
        // origin.
        const engine::Vector3 toVictim = victim->GetTransform().Position() + victim->NPCShootVectorOffset() - position;
        const float length = engine::Magnitude(toVictim);
        const engine::Vector3 hitVector = length < 0.00001f ? engine::Vector3(0, 0, 0) : toVictim / length;
        weapon->InflictDamageEvent(*weapon, attacker, victim, position, hitVector, 0);
    }
    weapon->PlayHitSound(position);
}

}  // namespace game::combat
