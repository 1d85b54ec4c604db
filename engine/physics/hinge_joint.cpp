/*
 * Drives a Bullet hinge that turns about the Z axis of its frames, which is why AxisColumn returns
 * 2. Setters store a value and reapply all limits and motor settings through Configure, which
 * Joint::Create also calls on a new constraint.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/core/world.h"
#include "engine/physics/bullet.h"

namespace engine {

HingeJoint::HingeJoint(GameObject& owner) : Joint(owner) {}

void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    Reconfigure();
}

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    Reconfigure();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
    motor_ = motor;
    Reconfigure();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    Reconfigure();
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    return hinge != nullptr ? glm::degrees(static_cast<float>(hinge->getHingeAngle())) : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                     const btTransform& frameB) {
    return std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
}

void HingeJoint::Configure(btTypedConstraint& constraint) {
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    if (useLimits_) {
        hinge.setLimit(glm::radians(limits_.min), glm::radians(limits_.max), 0.9f, 0.3f,
                       limits_.bounciness > 0 ? limits_.bounciness : 1.0f);
    } else {
        hinge.setLimit(1, -1);  // low above high: free
    }
    const float dt = static_cast<float>(World::Current().time.fixedDeltaTime);
    // Bullet takes the motor's strength as the largest impulse per step, so the force is
    // multiplied by the step time: 10 at 0.02 seconds gives 0.2.
    hinge.enableAngularMotor(useMotor_, glm::radians(motor_.targetVelocity), motor_.force * dt);
    // A sleeping body would not respond to changed limits or a started motor, so it is woken.
    hinge.getRigidBodyA().activate(true);
}

}  // namespace engine
