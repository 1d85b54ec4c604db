#pragma once

#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

// The base of joints between the body on this object and a connected body (or the world when
// there is none). Anchor and axis are in this object's local space; the connected anchor is
// taken from the bodies' poses when the joint is first made.
class Joint : public Component {
public:
    explicit Joint(GameObject& owner);
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& Anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& Axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    // In the connected body's local space (world space without one).
    const Vector3& ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value) { autoConfigure_ = value; }
    // The joint breaks (and is destroyed) past these; infinite by default.
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    float BreakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Makes the Bullet constraint from the two bodies' frames (b may be Bullet's fixed body).
    virtual std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                     const btTransform& frameB) = 0;
    // Applies limits, motors and springs to the constraint made by Build.
    virtual void Configure(btTypedConstraint& constraint) {}
    // Which column of the joint frame carries the axis (Bullet's hinges turn about Z).
    virtual int AxisColumn() const { return 0; }
    // A second axis, across the main one.
    virtual Vector3 SecondaryAxis() const;
    // Settings changed: applied to the live constraint.
    void Reconfigure();
    btTypedConstraint* Constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;

    // Adds the constraint when both bodies are simulated; false when it cannot yet.
    bool Create(btDiscreteDynamicsWorld& dynamics, float dt);
    void Remove(btDiscreteDynamicsWorld& dynamics);
    bool Uses(const Rigidbody& body) const;
    Rigidbody* OwnBody() const;

    class PhysicsWorld* physics_ = nullptr;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0, 0, 0};
    Vector3 axis_{1, 0, 0};
    Vector3 connectedAnchor_{0, 0, 0};
    Quaternion connectedRotation_{1, 0, 0, 0};
    bool connectedKnown_ = false;
    bool autoConfigure_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;

    std::unique_ptr<btTypedConstraint> constraint_;
    Ref<Rigidbody> builtA_, builtB_;
    bool dirty_ = true;
};

}  // namespace engine
