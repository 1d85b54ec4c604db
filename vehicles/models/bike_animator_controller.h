#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace game::player {
class PlayerInteractionsManager;
}

namespace game::vehicles {

class BikeController;

// Plays a bicycle's animator, which moves the rider too: the rider's skeleton is blended onto
// the bike's rig, switched over, seated, then fed the steering, pedalling and speed.
class BikeAnimatorController : public engine::Behaviour {
public:
    static constexpr float maxAnimatorSpid = 4;
    static constexpr float tweakingTimeout = 0.3f;

    using Behaviour::Behaviour;

    // Attached with the bike's animator: inputs held until the rider sits.
    void Init(engine::Animator* bikeAnimator);
    // The animator rebound and switched off; the next ride sits down again.
    void DeInit();

    float TimeToSit = 0.5f;
    bool sit = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<BikeController> bikeController;
    bool isTweaking = false;
    engine::Ref<player::PlayerInteractionsManager> playerInteractionsManager;
    float tweakingTimer = 0;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine SitDown();
};

}  // namespace game::vehicles
