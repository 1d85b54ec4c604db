#pragma once

#include "engine/core/behaviour.h"

namespace game::player {
class HitEntity;
}

namespace game::missions {

// The rocket of a rocket boss: it flies to where the target stood and always hits it.
class RocketBullet : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.2f;

    explicit RocketBullet(engine::GameObject& owner) : Behaviour(owner) {}

    void MoveToTarget(int damage, player::HitEntity* target);
};

}  // namespace game::missions
