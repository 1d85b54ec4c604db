#pragma once

#include "city/npc/base_npc.h"
#include "engine/core/ref.h"
#include "player/body/hit_entity.h"

namespace game::city {

// The damageable status of an NPC.
class BaseStatusNPC : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // Hands the alarm to the NPC body.
    virtual void OnStatusAlarm(player::HitEntity* disturber) {
        if (city::BaseNPC* body = BaseNPC.Get()) body->OnAlarm(disturber);
    }

    engine::Ref<city::BaseNPC> BaseNPC;
};

}  // namespace game::city
