/*
 * Forwards a hit to the entity in RerouteEntity, or drops it when there is none: with a
 * DamageCounter of 2, 10 points arrive as 20, but a MeleeHit stays 10.
 */
#include "city/npc/body_part_damage_reciever.h"

namespace game::city {

void BodyPartDamageReciever::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage,
                                   engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    player::HitEntity* target = RerouteEntity.Get();
    if (target == nullptr) return;
    const float counter = damageType == player::DamageType::MeleeHit ? 1.0f : DamageCounter;
    target->OnHit(damageType, owner, damage * counter, hitPos, hitVector, defenceReduction);
}

}  // namespace game::city
