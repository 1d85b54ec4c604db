#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

class RagdollStatus;

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

// Binds a knocked-down body to its ragdoll and takes the ragdoll down again.
class RagdollWakeUper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Binds the body's entity and the ragdoll's status; the ragdoll becomes a living one.
    void Bind(player::HitEntity* body, RagdollStatus* ragdoll);
    // Takes the ragdoll down; with mainObjectDead the body is finished as dead (its death step
    // run when callOnDieEvent) and the ragdoll goes back to its pool.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);

    RagdollState CurrentState = RagdollState::Animated;
    engine::Ref<player::HitEntity> originHitEntity;
    engine::Ref<RagdollStatus> ragdollStatus;
};

}  // namespace game::city
