#pragma once

#include "engine/physics/joint.h"

namespace engine {

// Holds the two bodies in their pose of the moment the joint was made.
class FixedJoint final : public Joint {
public:
    explicit FixedJoint(GameObject& owner);

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
};

}  // namespace engine
