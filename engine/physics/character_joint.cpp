#include "engine/physics/character_joint.h"

#include "engine/physics/bullet.h"

namespace engine {

CharacterJoint::CharacterJoint(GameObject& owner) : Joint(owner) {}

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    Reconfigure();
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    lowTwist_ = limit;
    Reconfigure();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    highTwist_ = limit;
    Reconfigure();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    swing1_ = limit;
    Reconfigure();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    swing2_ = limit;
    Reconfigure();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                         const btTransform& frameB) {
    return std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
}

void CharacterJoint::Configure(btTypedConstraint& constraint) {
    auto& cone = static_cast<btConeTwistConstraint&>(constraint);
    // Bullet's twist range is symmetric: the wider side of the two twist limits stands for both.
    const float twist = glm::max(glm::abs(lowTwist_.limit), glm::abs(highTwist_.limit));
    const auto span = [](float degrees) { return glm::radians(glm::clamp(glm::abs(degrees), 1.0f, 177.0f)); };
    // Span 1 turns about the frame's Z axis, span 2 about its Y (the swing axis).
    cone.setLimit(span(swing2_.limit), span(swing1_.limit), span(twist), 0.9f, 0.3f, 1.0f);
}

}  // namespace engine
