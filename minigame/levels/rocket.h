#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::minigame {

class ZavereDerEnemy;

// A flying enemy's rocket: it flies at the player and bursts 7 to 9 m short. It does no
// damage: the player is already dead when it is fired.
class Rocket : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float speed = 50;
    engine::Ref<engine::GameObject> rocket;
    engine::Ref<ZavereDerEnemy> enemy;
    engine::Ref<engine::ParticleSystem> bomVfx;
    bool active = false;

protected:
    void FixedUpdate() override;
};

}  // namespace game::minigame
