#pragma once

#include "engine/core/ref.h"
#include "player/body/hit_entity.h"

namespace game::city {

// A hit box of an NPC body part; its hits belong to the entity it reroutes to (for
// pedestrians their humanoid status), scaled by the part's multiplier except for melee blows.
class BodyPartDamageReciever : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;

    engine::Ref<player::HitEntity> RerouteEntity;
    float DamageCounter = 1;
};

}  // namespace game::city
