#pragma once

#include "city/factions/faction.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "player/body/defence.h"
#include "player/body/hit_entity.h"

namespace game::city {

class RagdollWakeUper;

// The damageable status of a knocked-down body; a living ragdoll while set up. It keeps the
// owner's health while the body lies and asks its wake-up component to stand it up.
class RagdollStatus : public player::HitEntity {
public:
    static constexpr float WakeUpDelay = 2;

    using HitEntity::HitEntity;

    // Sets the ragdoll up: registered as living.
    void Init(RagdollWakeUper* wakeUp);
    // Takes the owner's health, defence and faction; registered as living.
    void Init(float maxHp, float currentHp, const player::Defence& defence, engine::GameObject& rootObject,
              city::Faction faction);
    // When active: 2 s later the wake-up component starts standing the body up.
    void CheckWakeUpAbility();
    // Takes the ragdoll down: no longer living.
    void DeInit();
    // 0.2 s later asks the wake-up component to finish the body as dead.
    engine::Routine DeInitRagdoll();

    engine::Ref<RagdollWakeUper> wakeUper;
    engine::Ref<engine::GameObject> mainRootObject;

private:
    engine::Routine WakeUpLater();
};

}  // namespace game::city
