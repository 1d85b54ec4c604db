/*
 * Holds a prop still as a kinematic body and hands it to physics on a hard hit or a push. Awake
 * stores the placed pose and finds the components, OnEnable fixes the body, and a collision or a
 * direct call frees it through ReplaceOnDynamic. With a config set, OnDisable brings the body back
 * to rest at the stored pose.
 */
#include "core/world/pseudo_dynamic_object.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game::core {

void PseudoDynamicObject::Awake() {
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
    // A reference that is already set wins over the lookup.
    if (!m_Animation) m_Animation.Reset(GetGameObject().GetComponent<engine::Animator>());
    if (!PhysicsBody.controlledBody)
        PhysicsBody.controlledBody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
}

void PseudoDynamicObject::SetAnimation(bool on) {
    if (engine::Animator* animation = m_Animation.Get()) animation->SetEnabled(on);
}

void PseudoDynamicObject::OnEnable() {
    SetAnimation(true);
    PhysicsBody.Setup(bodyMass);
}

void PseudoDynamicObject::OnDisable() {
    if (m_Config != nullptr) {
        m_Config->Remove(this);
        // Only the component was switched off: the prop stays where it lies.
        if (GetGameObject().ActiveInHierarchy()) return;
        // Kinematic first, so that the simulation no longer moves the body when the pose is
        // written back.
        if (engine::Rigidbody* body = PhysicsBody.ControlledBody()) body->SetIsKinematic(true);
        GetTransform().SetPosition(initialPosition);
        GetTransform().SetRotation(initialRotation);
        SetAnimation(true);
    }
}

bool PseudoDynamicObject::IsDynamic() const {
    engine::Rigidbody* body = PhysicsBody.ControlledBody();
    return body != nullptr && !body->IsKinematic();
}

void PseudoDynamicObject::ReplaceOnDynamic(const engine::Vector3& force, const engine::Vector3& torque) {
    SetAnimation(false);
    engine::Rigidbody* body = PhysicsBody.ControlledBody();
    if (body == nullptr) return;
    // A kinematic body does not respond to forces, so it is freed before the impulses are applied.
    body->SetIsKinematic(false);
    body->AddForce(force, engine::ForceMode::Impulse);
    body->AddTorque(torque, engine::ForceMode::Impulse);
}

void PseudoDynamicObject::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* other = collision.rigidbody;
    if (other == nullptr) return;
    // The limit itself already frees the prop: with StayImpulse 9000, an impulse of 8999 leaves it
    // standing and 9000 knocks it loose.
    if (glm::length(collision.impulse) < StayImpulse) return;
    SetAnimation(false);
    // The hitter keeps going as if nothing had stood there.
    other->SetVelocity(collision.relativeVelocity);
    ReplaceOnDynamic(engine::Vector3{0}, engine::Vector3{0});
}

}  // namespace game::core
