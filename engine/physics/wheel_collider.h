#pragma once

#include "engine/physics/collider.h"

namespace engine {

// The suspension spring: force per metre of compression, damping per metre per second, and
// the rest point along the travel (0 fully out, 1 fully in).
struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
};

// Tyre grip; the engine's tyre model uses extremumValue × stiffness as the friction coefficient.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

// Where and how a wheel touches the ground.
struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forwardDir{0, 0, 0};
    Vector3 sidewaysDir{0, 0, 0};
    float force = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

// A wheel of a body: a ray-cast suspension down the object's up axis from the centre, and a
// tyre that drives, brakes and steers by pushing the body at the contact point.
class WheelCollider final : public Collider {
public:
    explicit WheelCollider(GameObject& owner);
    ~WheelCollider() override;

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius > 0.01f ? radius : 0.01f; }
    float SuspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance) { suspensionDistance_ = distance > 0 ? distance : 0; }
    const JointSpring& SuspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& spring) { spring_ = spring; }
    float ForceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass > 0.01f ? mass : 0.01f; }
    float WheelDampingRate() const { return dampingRate_; }
    void SetWheelDampingRate(float rate) { dampingRate_ = rate; }
    const WheelFrictionCurve& ForwardFriction() const { return forward_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forward_ = curve; }
    const WheelFrictionCurve& SidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sideways_ = curve; }

    // Newton metres at the axle.
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    float BrakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque) { brakeTorque_ = torque < 0 ? 0 : torque; }
    // Degrees about the object's up axis, positive to the right.
    float SteerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Revolutions per minute.
    float Rpm() const { return rpm_; }
    bool IsGrounded() const { return grounded_; }
    // The last step's ground contact; false in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's visual sits and how it is turned (steer and spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The share of the body's weight this wheel carries.
    float SprungMass() const { return sprungMass_; }

    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Wheels have no shape: they touch the ground through their ray.
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    friend class PhysicsWorld;

    // Casts the suspension ray; the first half of a step.
    void Probe();
    // Spring and motor; groundedWheels is how many wheels of the body touch the ground.
    void Suspend(float dt, int groundedWheels);
    // One pass of tyre grip (sideways slide, brake, rolling resistance).
    void Grip(float dt);
    void EndStep(float dt);
    Rigidbody* Body() const;
    // The body sleeps and no motor would wake it: nothing moves, so the last contact holds.
    bool Resting(const Rigidbody& body) const;

    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_;
    float forceAppPointDistance_ = 0;
    float mass_ = 20;
    float dampingRate_ = 0.25f;
    WheelFrictionCurve forward_;
    WheelFrictionCurve sideways_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float steerAngle_ = 0;

    Rigidbody* probedBody_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    float hitDistance_ = 0;
    float compression_ = 0;
    float rpm_ = 0;
    float spin_ = 0;
    float sprungMass_ = 0;
    bool contact_ = false;
    bool resting_ = false;
    Vector3 contactPoint_{0, 0, 0};
    float sideImpulse_ = 0;
    float frictionImpulse_ = 0;
};

}  // namespace engine
