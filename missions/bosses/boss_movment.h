#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace game::missions {

class BossAnimationController;

// Walks the boss on the navigation mesh and turns it; it stands while it attacks or is dead.
class BossMovment : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetDestination(engine::Vector3 point);
    // Stops the agent when asked, while busy with an attack or dead; otherwise it moves.
    void Stoping(bool stopMove);
    // Turns the forward toward the target by at most speed radians, keeping the world up.
    // Nothing when dead, or when actionControl and busy.
    void RotateToTarget(engine::Vector3 target, float speed, bool actionControl);
    // Rotates by Euler degrees, with the same gating.
    void Rotate(engine::Vector3 angles, bool actionControl);
    void SetActiveAgent(bool active);

    float remainingDistance() const;
    float stoppingDistance() const;
    bool pathPending() const;

    engine::Ref<BossAnimationController> m_BossAnimationController;
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    float m_SpeedModifier = 1;

protected:
    void Update() override;

private:
    bool Dead() const;
    bool Busy() const;
};

}  // namespace game::missions
