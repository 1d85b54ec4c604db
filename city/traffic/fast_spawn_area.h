#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// A trigger where transformer cars come quickly: while the player stands in it the traffic
// director spawns them with a 1 s pause.
class FastSpawnArea : public engine::Behaviour {
public:
    // How long the player counts as inside after the last step it was seen there, s.
    static constexpr float dt = 1;

    using Behaviour::Behaviour;

    // True while the player was inside within the last second.
    static bool PlayerInArea();
    // The game time the player was last seen inside (0: never), for the current World.
    static float& lastTimeTriggerStay();

    bool DebugLog = false;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game::city
