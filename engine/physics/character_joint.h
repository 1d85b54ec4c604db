/*
 * Holds the swing axis and the four limit angles of a cone-twist joint. The limit setters store a
 * value and call Reconfigure, which hands it to Configure when a constraint exists; otherwise it
 * waits for Create.
 */
#pragma once

#include "engine/physics/joint.h"

namespace engine {

// A limit angle in degrees.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
};

// A ball joint with a twist about the axis and a swing cone, for ragdoll limbs.
class CharacterJoint final : public Joint {
public:
    explicit CharacterJoint(GameObject& owner);

    const Vector3& SwingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    const SoftJointLimit& LowTwistLimit() const { return lowTwist_; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& HighTwistLimit() const { return highTwist_; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& Swing1Limit() const { return swing1_; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& Swing2Limit() const { return swing2_; }
    void SetSwing2Limit(const SoftJointLimit& limit);

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
    void Configure(btTypedConstraint& constraint) override;
    // Need not be perpendicular to the main axis: Basis in joint.cpp removes the part that lies
    // along it.
    Vector3 SecondaryAxis() const override { return swingAxis_; }

private:
    Vector3 swingAxis_{0, 1, 0};
    // Configure folds both twist limits into one by the larger magnitude, so -20 and 70 allow 70
    // degrees each way.
    SoftJointLimit lowTwist_{-20, 0, 0};
    SoftJointLimit highTwist_{70, 0, 0};
    SoftJointLimit swing1_{40, 0, 0};
    SoftJointLimit swing2_{40, 0, 0};
};

}  // namespace engine
