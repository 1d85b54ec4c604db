#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace game::missions {

// A model of loose rigid bodies that is pushed down whenever it is shown.
class Ragdoll : public engine::Behaviour {
public:
    static constexpr float kDownImpulse = 10;

    explicit Ragdoll(engine::GameObject& owner) : Behaviour(owner) {}

    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game::missions
