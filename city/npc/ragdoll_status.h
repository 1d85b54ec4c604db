#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "player/body/hit_entity.h"

namespace game::city {

class RagdollWakeUper;

// The damageable status of a knocked-down body; a living ragdoll while set up.
class RagdollStatus : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // Sets the ragdoll up: registered as living.
    void Init(RagdollWakeUper* wakeUp);
    // Takes the ragdoll down: no longer living.
    void DeInit();
    // 0.2 s later asks the wake-up component to finish the body as dead.
    engine::Routine DeInitRagdoll();

    engine::Ref<RagdollWakeUper> wakeUper;
};

}  // namespace game::city
