#pragma once

#include "engine/physics/joint.h"

namespace engine {

// Angles in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

// Turns towards targetVelocity (degrees per second) with at most force.
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;
};

// A hinge about the joint axis, with optional limits and motor.
class HingeJoint final : public Joint {
public:
    explicit HingeJoint(GameObject& owner);

    const JointLimits& Limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointMotor& Motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    // The current hinge angle in degrees (0 when the joint is not simulated).
    float Angle() const;

protected:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                             const btTransform& frameB) override;
    void Configure(btTypedConstraint& constraint) override;
    int AxisColumn() const override { return 2; }

private:
    JointLimits limits_;
    bool useLimits_ = false;
    JointMotor motor_;
    bool useMotor_ = false;
};

}  // namespace engine
