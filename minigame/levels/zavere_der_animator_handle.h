#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game::minigame {

class ZavereDerEnemy;

// The enemy's model: keeps its body animated while it runs and plays its death once.
class ZavereDerAnimatorHandle : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the enemy and shows the shadow.
    void Initialize(ZavereDerEnemy& owner);
    // Every collider of the enemy but its own controller becomes a disabled trigger, every
    // rigidbody kinematic without gravity at its local origin, and the animator runs.
    void SetAnimated();
    // Once: the shadow and the model go, the enemy's object 2 s later, and the enemy dies.
    void Death();

    engine::Animator* animator();

    engine::Ref<engine::GameObject> shadow;
    engine::Ref<ZavereDerEnemy> enemy;
    bool isDead = false;

private:
    void FetchBody();

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    bool fetched_ = false;
};

}  // namespace game::minigame
