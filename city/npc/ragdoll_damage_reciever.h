#pragma once

#include "engine/core/ref.h"
#include "player/body/hit_entity.h"

namespace game::city {

class RagdollStatus;

// A hit box on a bone of a knocked-down body; melee hits on the bone go to the ragdoll's status.
class RagdollDamageReciever : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    engine::Ref<engine::GameObject> rootParent;
    engine::Ref<RagdollStatus> RdStatus;
};

}  // namespace game::city
