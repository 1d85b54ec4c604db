#pragma once

#include "engine/core/ref.h"
#include "player/body/hit_entity.h"

namespace game::city {

// A hit box of an NPC body part; its hits belong to the entity it reroutes to (for
// pedestrians their humanoid status).
class BodyPartDamageReciever : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    engine::Ref<player::HitEntity> RerouteEntity;
};

}  // namespace game::city
