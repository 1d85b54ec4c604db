#pragma once

#include "core/world/pdo_configuration.h"
#include "core/world/pdo_rigidbody.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::core {

// A city prop that stands still as a kinematic body at its placed pose until it is hit hard
// enough or pushed; then it is free, and it goes back to its pose when switched off.
class PseudoDynamicObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Frees the prop and applies force and torque as instant impulses.
    void ReplaceOnDynamic(const engine::Vector3& force, const engine::Vector3& torque);
    bool IsDynamic() const;

    PDORigidbody PhysicsBody;
    float StayImpulse = 9000;
    int bodyMass = 190;
    PdoConfiguration* m_Config = nullptr;
    engine::Ref<engine::Animator> m_Animation;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void SetAnimation(bool on);
    engine::Vector3 initialPosition{0};
    engine::Quaternion initialRotation{1, 0, 0, 0};
};

}  // namespace game::core
