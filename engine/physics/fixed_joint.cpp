/*
 * Locks two bodies together through a Bullet fixed constraint between the frames that
 * Joint::Create works out, with no limits to tune.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/physics/bullet.h"

namespace engine {

FixedJoint::FixedJoint(GameObject& owner) : Joint(owner) {}

std::unique_ptr<btTypedConstraint> FixedJoint::Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                     const btTransform& frameB) {
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine
