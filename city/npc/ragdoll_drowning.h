#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::city {

// Keeps a ragdoll in water floating at the surface by its hips.
class RagdollDrowning : public engine::Behaviour {
public:
    static constexpr float FloatingForce = 1100;
    static constexpr float ClampVelocity = 0.5f;

    using Behaviour::Behaviour;

    // Remembers the surface and the hips' body, which stops.
    void Init(engine::Transform& hipsBone, float hight);

    float waterHight = 0;
    engine::Ref<engine::Rigidbody> hips;
    bool isInit = false;

protected:
    void FixedUpdate() override;
    void OnDisable() override { isInit = false; }
};

}  // namespace game::city
